// A tour of the game's screens in a real window, taken while the automatic
// player plays a new game in the touch configuration: the start screen, a run,
// the results frame, every hub tab, the settings, the tree fully bought, the
// finale and its credits. The window test (tests/window.cmake) runs it under a
// virtual X server with DELVMOOR_SHOT_DIR set; the screenshot check reads the
// pictures back, and they stay in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/front/MainMenu.h"
#include "game/progression/LevelMechanics.h"
#include "game/progression/TheAnvil.h"
#include "game/progression/TheEnding.h"
#include "game/progression/TheMine.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "platform/Application.h"
#include "platform/SceneObject.h"
#include "platform/sdl/WindowRunner.h"
#include "scene/GameScene.h"
#include "game/ObjectNames.h"
#include "support/AutoPlayer.h"
#include "support/TestEnv.h"

namespace {

class GameTourShots : public testenv::EngineTest {
protected:
    void SetUp() override {
        const char* dirEnv = std::getenv("DELVMOOR_SHOT_DIR");
        if (!dirEnv) GTEST_SKIP() << "runs in the window test (ctest -R window)";
        shotDir = dirEnv;
        pf::Application::resetForTests();
        MobileAndTesting::desktopRequested = false;
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
    }
    void TearDown() override { pf::Application::resetForTests(); }

    /// The game as it stands, drawn in a window for a few frames and saved.
    void Shot(const std::string& name) {
        pf::sdl::WindowOptions wo;
        wo.seconds = engine.clock().time + 0.3;
        wo.screenshot = shotDir + "/tour-" + name + ".png";
        wo.quitWhenDone = false;
        EXPECT_EQ(pf::sdl::runWindow(engine, wo), 0) << name;
        EXPECT_FALSE(engine.quitRequested()) << name;
    }

    std::string shotDir;
    autoplay::AutoPlayer player{engine, driver, false};
};

TEST_F(GameTourShots, FromTheStartScreenToTheFinale) {
    Shot("start");
    ASSERT_TRUE(player.PlayUntil([] { return SetRockScreen::isInMiningSession && !MainMenu::isInTransition; }, 60));
    player.PlayUntil([] { return false; }, 8);  // rocks broken, ore in the air
    Shot("run");
    // The results with their counts, once the first results' tutorial frame is confirmed.
    ASSERT_TRUE(player.PlayUntil(
        [&] { return player.Shown("UpgradeButton") && !player.Shown("OreAndCraftingTurotialFrame"); }, 120))
        << player.lastAction();
    Shot("results");

    // A short game: the first pickaxe, the Mine and a talent.
    ASSERT_TRUE(player.PlayUntil(
        [] {
            return TheAnvil::totalPickaxesCrafted >= 1 && TheMine::isTheMineUnlocked && LevelMechanics::level >= 3 &&
                   MainMenu::isInUpgrades && !MainMenu::isInTransition;
        },
        4 * 3600.0))
        << player.lastAction();
    const struct {
        const char* tab;
        const char* shot;
    } tabs[] = {{"TalentsBtn", "talents"}, {"TheAnvilBtn", "anvil"}, {"TheMineBtn", "mine"},
                {"Artifacts_Btn", "artifacts"}, {"Upgrades", "tree"}};
    for (const auto& t : tabs) {
        ASSERT_TRUE(player.SelectTab(t.tab)) << t.tab;
        driver.runSeconds(0.5);
        Shot(t.shot);
    }
    ASSERT_TRUE(player.TapNamed("HubSettingsBtn"));
    Shot("settings");
    ASSERT_TRUE(player.TapNamed("SettingsCloseBtn"));

    // Everything bought: the whole tree and its finale button.
    SkillTree* tree = engine.scene().find("SkillTree")->getComponent<SkillTree>();
    for (const UpgradeEntry& e : kUpgradeCatalogue) {
        *e.purchased = true;
        *e.purchaseCount = e.maxLevel;
    }
    SkillTree::totalSkillTreeUpgradesPurchased = kTreeLevelsTotal;
    SkillTree::hasPressedEndlessOK = true;
    tree->CheckUpgrades();
    driver.runSeconds(0.3);
    Shot("tree-full");

    ASSERT_TRUE(player.TapNamed("endingButton")) << "the finale button shows once everything is bought";
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInEnding && !MainMenu::isInTransition; }, 10));
    driver.runSeconds(1.5);
    Shot("finale");

    // The tour's tree was bought as flags, so its pickaxe is a new game's: the big
    // rock takes its last blow here. The player crafts the diamond pickaxe; the
    // credits then roll, and a few seconds into the scroll their first lines are up.
    SetRockScreen* run = engine.scene().findAny(object_names::kSetRockScreen)->getComponent<SetRockScreen>();
    ASSERT_TRUE(driver.runUntil([] { return SetRockScreen::isInMiningSession; }, 10));
    if (RockMechanics* big = run->bigRock->getComponent<RockMechanics>()) big->DamageRock(1e9f);
    ASSERT_TRUE(player.PlayUntil([] { return TheEnding::isEndingCompleted; }, 120)) << player.lastAction();
    driver.runSeconds(6);
    ASSERT_TRUE(player.Shown("DelvmoorCreditsBtn")) << "the credits show their way back";
    Shot("credits");
}

}  // namespace
