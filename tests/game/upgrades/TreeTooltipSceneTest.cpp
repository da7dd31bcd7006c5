// The tree tooltip in the real game scene: a node given its tooltip fills the
// frame's lines, shows the frame above it, and near the screen's edge the frame
// moves beside the node once it has sized itself.
#include <gtest/gtest.h>

#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/state/Metals.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/CheckToolTipOffScreen.h"
#include "game/upgrades/SkillTreeDrag.h"
#include "game/upgrades/Tooltip.h"
#include "game/upgrades/texts/UpgradeTexts.h"
#include "game/localization/Languages.h"
#include "platform/Camera.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/PointerEvent.h"
#include "scene/GameScene.h"
#include "scene/SceneParts.h"
#include "support/TestEnv.h"

namespace {

// Builds the whole game scene for each test and lets it run briefly, so the tooltip, its fitting
// component and the localization script work together as they do in play. The tests then drive the
// tooltip through pointer events or fill the lines through the script.
class TreeTooltipSceneTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        // Set before the scene is built, so that texts composed during start-up and the expected
        // strings use the same number format. TearDown gives the culture back, as it is shared by
        // later tests.
        pf::Culture::setCurrent(pf::CultureId::English);
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(0.3);
        MobileAndTesting::isMobile = false;
        // The drag's scale is static, so a fixed value keeps a zoom left by another test from
        // shifting the frame.
        SkillTreeDrag::scaleX = 1.2f;
        frame = scene().findAny("skillTreeTooltip");
        ASSERT_NE(frame, nullptr);
        loc = scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
    }
    void TearDown() override {
        MobileAndTesting::isMobile = false;
        pf::Culture::resetCurrent();
    }
    std::string line(const char* name) { return scene().findAny(name)->getComponent<pf::Text>()->text(); }

    pf::SceneObject* frame = nullptr;
    LocalizationScript* loc = nullptr;
};

TEST_F(TreeTooltipSceneTest, AHoveredNodeFillsAndShowsTheFrameWhichStaysOnScreen) {
    EXPECT_FALSE(frame->activeSelf());
    // Compares the objects themselves: the script must write into the text inside this frame, not
    // into another one of the same name.
    EXPECT_EQ(loc->skillTreeDesc_text, frame->findPath("tooltipAnim/UpgradeDesc_text")->getComponent<pf::Text>());

    const float right = pf::Camera::main()->viewWidth() / 2;
    pf::SceneObject& node = scene().create("treeUpgrade_moreRocks_1(firstUpgrade)");
    // Only 0.3 from the right edge, so a frame centred above the node would run off the screen and
    // has to move.
    node.setWorldPosition({right - 0.3f, 0, 0});
    Tooltip& t = scene::addTreeNodeTooltip(scene(), node, 1, Metal::Gold, false);
    t.onPointerEnter(pf::PointerEvent{});

    const int language = LocalizationScript::SetFlagLanguage();
    // The texts are looked up with this number, so the comparisons below make sense only for a
    // valid language.
    ASSERT_GT(language, 0);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_NEAR(frame->worldPosition().y, 1.7f, 1e-5);
    EXPECT_EQ(line("UpgradeName_text"), texts::get("upgrade.moreRocks.title", language));
    // None of the five levels is bought, so the line is composed with 0 and 5.
    EXPECT_EQ(line("UpgradePurchased_text"), pf::compose(texts::get("upgrade.purchased", language), 0, 5));
    EXPECT_TRUE(scene().findAny("goldIcon")->activeSelf());
    EXPECT_EQ(LocalizationScript::rockSpawnIncrease, 4);

    // The frame can be fitted only after it has taken the size of its new text, which needs a few
    // frames. Right after the pointer enters, it still stands above the node.
    driver.runSeconds(0.1);
    auto* fitting = frame->getComponent<CheckToolTipOffScreen>();
    EXPECT_TRUE(fitting->checkCorners);
    EXPECT_TRUE(frame->findChild("tooltipAnim")->activeSelf());
    // The frame's middle must be more than one unit left of the node, which shows that it moved
    // beside it and wasn't just nudged.
    EXPECT_LT(frame->worldPosition().x, node.worldPosition().x - 1);
    for (const pf::Vec3& c : frame->getComponent<pf::RectArea>()->worldCorners()) {
        const pf::Vec3 v = pf::Camera::main()->worldToViewport(c);
        EXPECT_GE(v.x, 0);
        EXPECT_LE(v.x, 1);
        EXPECT_LE(v.y, 1);
    }

    t.onPointerExit(pf::PointerEvent{});
    EXPECT_FALSE(frame->activeSelf());
}

TEST_F(TreeTooltipSceneTest, EveryUpgradesTextsFitTheFrameInEveryLanguage) {
    pf::Text* lines[] = {loc->skillTreeName_text, loc->skillTreeDesc_text, loc->skillTreePrice_text,
                         loc->skillTreePurchased_text};
    for (int language = 1; language <= languages::kCount; ++language) {
        LocalizationScript::languageChosen = language;
        // Setting the number alone changes nothing on screen; this call makes the script apply the
        // language before the lines are measured.
        loc->ChooseLanguage(false);
        for (const UpgradeTextKey& row : upgradetexts::keys()) {
            // With a maximum of 3, these counts give the text of an upgrade not yet bought and
            // that of a maxed one, which may differ in length.
            for (int count : {0, 3}) {
                loc->SkillTreeText(std::string(row.key), row.type, 123456789, count, 3);
                for (pf::Text* t : lines) {
                    const pf::Vec2 box = t->object().getComponent<pf::RectArea>()->size();
                    // The description's width follows its text; its height does not.
                    if (t != loc->skillTreeDesc_text) {
                        EXPECT_LE(t->preferredWidth(), box.x + 0.5f) << language << " " << row.key << ": " << t->text();
                    }
                    // Half a unit of slack absorbs rounding in the text measurements without
                    // hiding a line too many.
                    EXPECT_LE(t->preferredHeight(), box.y + 0.5f) << language << " " << row.key << ": " << t->text();
                }
            }
        }
    }
}

}  // namespace
