// The tree's tooltip through a purchase on a desktop, with the real pointer:
// a node bought while the pointer rests on it keeps its tooltip open, and the
// tooltip shows the node's new count at once.
#include <gtest/gtest.h>

#include <string>

#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/state/GoldAndOreMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "platform/SceneObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"
#include "scene/GameScene.h"
#include "support/AutoPlayer.h"
#include "support/TestEnv.h"

namespace {

class PurchaseTooltipTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        MobileAndTesting::desktopRequested = true;
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
        Tutorial::pressedOkMiningSession = true;
        if (pf::SceneObject* f = scene().findAny("MiningSessionTutorialFrame")) f->setActive(false);
        GoldAndOreMechanics::totalGoldBars = 100;
        MainMenu* menu = scene().find("MainMenu")->getComponent<MainMenu>();
        menu->PlayGame();
        ASSERT_TRUE(driver.runUntil([] { return MainMenu::isInUpgrades && !MainMenu::isInTransition; }, 5));
        driver.runSeconds(0.5);
        frame = scene().findAny("skillTreeTooltip");
        loc = scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
        ASSERT_NE(frame, nullptr);
    }
    std::string purchasedLine(int count, int levels) const {
        return pf::compose(texts::get("upgrade.purchased", LocalizationScript::SetFlagLanguage()), count, levels);
    }

    autoplay::AutoPlayer player{engine, driver, true};
    pf::SceneObject* frame = nullptr;
    LocalizationScript* loc = nullptr;
};

TEST_F(PurchaseTooltipTest, ABoughtNodeKeepsItsTooltipOpenWithTheNewCount) {
    pf::SceneObject* node = scene().findAny("treeUpgrade_moreRocks_1(firstUpgrade)");
    ASSERT_TRUE(player.Tappable(node));
    const pf::Vec2 at = player.ScreenOf(node);
    driver.movePointer(at);
    driver.runSeconds(0.2);
    ASSERT_TRUE(frame->activeInHierarchy());
    EXPECT_EQ(loc->skillTreePurchased_text->text(), purchasedLine(0, 5));

    // The window gives a held left button as a finger too, which lifts where
    // the mouse stays.
    const struct {
        const char* way;
        bool withFinger;
    } clicks[] = {{"a mouse click", false}, {"a mouse click that is also a finger", true}};
    int count = 0;
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.way);
        driver.pressMouse();
        if (c.withFinger) driver.touchDown(1, at);
        driver.step();
        driver.releaseMouse();
        if (c.withFinger) driver.touchUp(1);
        driver.runSeconds(0.5);
        ++count;
        EXPECT_EQ(SkillTree::spawnMoreRocks_1_purchaseCount, count);
        EXPECT_TRUE(frame->activeInHierarchy());
        EXPECT_TRUE(frame->findChild("tooltipAnim")->activeInHierarchy());
        EXPECT_EQ(loc->skillTreePurchased_text->text(), purchasedLine(count, 5));
    }

    // Leaving the node still closes it.
    driver.movePointer({5, 715});
    driver.runFrames(2);
    EXPECT_FALSE(frame->activeSelf());
}

}  // namespace
