// The talents screen's hovers on a desktop, with the real pointer: a chosen
// talent's badge opens the talent tooltip with that talent's card, the talent
// level its rock durability; both close when the pointer leaves.
#include <gtest/gtest.h>

#include <string>

#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/LevelMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "scene/GameScene.h"
#include "support/AutoPlayer.h"
#include "support/TestEnv.h"

namespace {

class TalentsHoverTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        MobileAndTesting::desktopRequested = true;
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
        lm = scene().findAny("LevelMechanics")->getComponent<LevelMechanics>();
        loc = scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
        // A returning player with three talents chosen goes into the hub, onto the talents screen.
        for (int n : {1, 6, 7}) lm->badges[static_cast<std::size_t>(n - 1)]->setActive(true);
        Tutorial::pressedOkMiningSession = true;
        Tutorial::pressedOkTalent = true;  // no tutorial frame over the screen
        if (pf::SceneObject* frame = scene().findAny("MiningSessionTutorialFrame")) frame->setActive(false);
        MainMenu* menu = scene().find("MainMenu")->getComponent<MainMenu>();
        menu->PlayGame();
        ASSERT_TRUE(driver.runUntil([] { return MainMenu::isInUpgrades && !MainMenu::isInTransition; }, 5));
        menu->SelectScreen("TalentsBtn");
        driver.runSeconds(0.5);
        ASSERT_TRUE(MainMenu::isInTalents);
    }
    void PointAt(pf::SceneObject* o) {
        driver.movePointer(player.ScreenOf(o));
        driver.runFrames(2);
    }
    void Away() {
        driver.movePointer({5, 715});
        driver.runFrames(2);
    }

    autoplay::AutoPlayer player{engine, driver, true};
    LevelMechanics* lm = nullptr;
    LocalizationScript* loc = nullptr;
};

TEST_F(TalentsHoverTest, ABadgeShowsItsTalentAndTheLevelItsDurability) {
    // Talents 6 and 7 have each other's card text numbers.
    const struct {
        int talent;
        const char* name;
    } badges[] = {{1, "Potion Drinker"}, {6, "Efficient Blacksmith"}, {7, "It's a Sign!"}};
    for (const auto& b : badges) {
        SCOPED_TRACE(b.name);
        pf::SceneObject* badge = lm->badges[static_cast<std::size_t>(b.talent - 1)];
        ASSERT_TRUE(player.Tappable(badge));
        PointAt(badge);
        EXPECT_TRUE(lm->talentTooltip->activeInHierarchy());
        EXPECT_EQ(loc->talentName_tooltip->text(), b.name);
        Away();
        EXPECT_FALSE(lm->talentTooltip->activeSelf());
    }

    pf::SceneObject* level = &lm->talentLevelText->object();
    ASSERT_TRUE(player.Tappable(level));
    PointAt(level);
    EXPECT_TRUE(lm->talentLevelTooltip->activeInHierarchy());
    EXPECT_EQ(lm->rockDurabilityTooltipText->text(), "= 10 Durability");
    EXPECT_TRUE(lm->rockDurabilityTooltipText->object().activeInHierarchy());
    Away();
    EXPECT_FALSE(lm->talentLevelTooltip->activeSelf());
}

}  // namespace
