// Screenshots of the finale in a real window (desktop configuration): a fully
// bought tree, the finale button, the big rock broken, the diamonds and the
// craft button, the crafting, the credits and the start screen after the
// return. Runs only with DELVMOOR_SHOT_DIR set, under a virtual X server:
//   DELVMOOR_SHOT_DIR=/tmp/shots xvfb-run -a -s "-screen 0 1280x720x24"
//       build/test/delvmoor_tests --gtest_filter='FinaleWindowShots.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/progression/TheEnding.h"
#include "game/run/RockMechanics.h"
#include "game/run/SetRockScreen.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "platform/Application.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/sdl/WindowRunner.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

/// Plays through the finale as a player would, one step as soon as it can be taken.
class PlayTheFinale : public pf::ComponentOf<PlayTheFinale> {
public:
    // Shoot() fills these three before the window runs; onFrame() uses them without a null check.
    MainMenu* menu = nullptr;
    SetRockScreen* run = nullptr;
    TheEnding* ending = nullptr;
    /// Press the credits' return button this long after the scroll starts (negative: never).
    float returnAfterScroll = -1;
    // The next step to take. It only grows, so no step runs twice.
    int stage = 0;
    float scrollStarted = 0;
    // Takes at most one step per frame. A case that returns early leaves the stage as it is, so
    // the same condition is tried again on the next frame.
    void onFrame() override {
        const float t = pf::Time::time();
        switch (stage) {
            case 0:
                if (t < 0.5f) return;
                // The entries point at the game's own purchase state, so writing through them buys
                // the upgrades without paying. The running total is kept apart from them and is
                // set by hand, all before CheckUpgrades() looks at the tree.
                for (const UpgradeEntry& e : kUpgradeCatalogue) {
                    *e.purchased = true;
                    *e.purchaseCount = e.maxLevel;
                }
                SkillTree::totalSkillTreeUpgradesPurchased = kTreeLevelsTotal;
                SkillTree::hasPressedEndlessOK = true;
                Tutorial::pressedOkMiningSession = true;
                if (pf::SceneObject* f = object().scene().findAny("MiningSessionTutorialFrame")) f->setActive(false);
                menu->skillTreeScript->CheckUpgrades();
                menu->PlayGame();
                ++stage;
                break;
            case 1:
                if (t < 2.2f) return;
                run->PressEndingBtn();
                ++stage;
                break;
            case 2:
                // Waits for both the session and the clock. The hold until 4.0 leaves time for a
                // picture of the rock before the blow.
                if (!SetRockScreen::isInMiningSession || t < 4.0f) return;
                if (RockMechanics* big = run->bigRock->getComponent<RockMechanics>()) big->DamageRock(1e9f);
                ++stage;
                break;
            case 3:
                // The craft button can be active while the block screen still covers it, so both
                // are checked, as a player could not press it yet.
                if (!ending->craftButton->activeSelf() || ending->blockScreen->activeSelf()) return;
                ending->PressCraftPickaxe();
                ++stage;
                break;
            case 4:
                if (!TheEnding::isEndingCompleted) return;
                // The return delay counts from the frame that first sees the ending completed, not
                // from the start of the run.
                scrollStarted = t;
                ++stage;
                break;
            case 5:
                if (returnAfterScroll < 0 || t < scrollStarted + returnAfterScroll) return;
                ending->GoToMainMenu();
                ++stage;
                break;
            default:
                break;
        }
    }
};

class FinaleWindowShots : public testenv::EngineTest {
protected:
    // Builds the desktop scene, lets PlayTheFinale drive it and saves one picture when the run
    // ends. The time given therefore decides which stage is pictured. GTEST_SKIP leaves only this
    // helper, which is enough because the tests do nothing after calling it.
    void Shoot(const char* file, double seconds, float returnAfterScroll = -1) {
        const char* dirEnv = std::getenv("DELVMOOR_SHOT_DIR");
        if (!dirEnv) GTEST_SKIP() << "runs in a window (see the top of this file)";
        pf::Application::resetForTests();
        pf::Settings::setInt("ScreenWidth", 1280);
        pf::Settings::setInt("ScreenHeight", 720);
        pf::Settings::setInt("SaveFullScreen", 1);
        pf::Settings::setInt("saveIndex", 2);
        // A static flag, set before the scene is built and cleared after the run so that later
        // tests do not inherit it.
        MobileAndTesting::desktopRequested = true;
        scene::buildGameScene(engine);
        auto& play = scene().create("PlayTheFinale").addComponent<PlayTheFinale>();
        play.menu = scene().find("MainMenu")->getComponent<MainMenu>();
        play.run = scene().findAny("SetRockScreen")->getComponent<SetRockScreen>();
        play.ending = scene().findAny("TheEnding")->getComponent<TheEnding>();
        play.returnAfterScroll = returnAfterScroll;
        pf::sdl::WindowOptions wo;
        wo.seconds = seconds;
        wo.screenshot = std::string(dirEnv) + "/" + file;
        EXPECT_EQ(pf::sdl::runWindow(engine, wo), 0);
        MobileAndTesting::desktopRequested = false;
        pf::Application::resetForTests();
    }
};

TEST_F(FinaleWindowShots, TheTreeWithItsFinaleButton) { Shoot("finale-0-tree.png", 2.0); }
// At 3.9 the rock is still whole, since stage 2 strikes no earlier than 4.0. In the same way the
// tree's picture at 2.0 comes before the finale button is pressed at 2.2.
TEST_F(FinaleWindowShots, TheBigRock) { Shoot("finale-1-bigrock.png", 3.9); }
TEST_F(FinaleWindowShots, DiamondsAndTheCraftButton) { Shoot("finale-2-diamonds.png", 8.6); }
TEST_F(FinaleWindowShots, Crafting) { Shoot("finale-3-crafting.png", 10.5); }
TEST_F(FinaleWindowShots, CreditsBeforeTheScroll) { Shoot("finale-4-credits.png", 16.0); }
TEST_F(FinaleWindowShots, CreditsScrolled) { Shoot("finale-5-scrolled.png", 40.0); }
// The only shot that goes back: GoToMainMenu() is called 3 seconds after the ending completes, and
// the rest of the 23.5 seconds lets the start screen appear.
TEST_F(FinaleWindowShots, BackOnTheStartScreen) { Shoot("finale-6-start.png", 23.5, 3.0); }

}  // namespace
