// Screenshots of the hub in a real window, in both configurations. The window
// test (tests/window.cmake) runs these under a virtual X server with
// DELVMOOR_SHOT_DIR set; the screenshot check reads the pictures back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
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

/// A returning player presses Play half a second after start.
class PressPlay : public pf::ComponentOf<PressPlay> {
public:
    MainMenu* menu = nullptr;
    bool pressed = false;
    /// A save with the whole tree bought: every node, connector and frame shown.
    bool buyEverything = false;
    void onFrame() override {
        if (pressed || pf::Time::time() < 0.5f || !menu) return;
        pressed = true;
        if (buyEverything && menu->skillTreeScript) {
            for (const UpgradeEntry& e : kUpgradeCatalogue) {
                *e.purchased = true;
                *e.purchaseCount = e.maxLevel;
            }
            SkillTree::totalSkillTreeUpgradesPurchased = kTreeLevelsTotal;
            SkillTree::hasPressedEndlessOK = true;
            menu->skillTreeScript->CheckUpgrades();
        }
        Tutorial::pressedOkMiningSession = true;
        if (pf::SceneObject* frame = object().scene().findAny("MiningSessionTutorialFrame")) frame->setActive(false);
        menu->PlayGame();
    }
};

class HubWindowShots : public testenv::EngineTest {
protected:
    void Shoot(bool desktop, const char* file, bool buyEverything = false) {
        const char* dirEnv = std::getenv("DELVMOOR_SHOT_DIR");
        if (!dirEnv) GTEST_SKIP() << "runs in the window test (ctest -R window)";
        pf::Application::resetForTests();
        if (desktop) {
            // The desktop configuration opens the stored size in a window.
            pf::Settings::setInt("ScreenWidth", 1280);
            pf::Settings::setInt("ScreenHeight", 720);
            pf::Settings::setInt("SaveFullScreen", 1);
            pf::Settings::setInt("saveIndex", 2);
        }
        MobileAndTesting::desktopRequested = desktop;
        scene::buildGameScene(engine);
        auto& press = scene().create("PressPlay").addComponent<PressPlay>();
        press.menu = scene().find("MainMenu")->getComponent<MainMenu>();
        press.buyEverything = buyEverything;
        pf::sdl::WindowOptions wo;
        wo.seconds = 2.5;
        wo.screenshot = std::string(dirEnv) + "/" + file;
        EXPECT_EQ(pf::sdl::runWindow(engine, wo), 0);
        EXPECT_TRUE(MainMenu::isInUpgrades) << "the hub's tree is shown";
        MobileAndTesting::desktopRequested = false;
        pf::Application::resetForTests();
    }
};

TEST_F(HubWindowShots, Touch) { Shoot(false, "hub-touch.png"); }
TEST_F(HubWindowShots, Desktop) { Shoot(true, "hub-desktop.png"); }
TEST_F(HubWindowShots, TreeFullyBought) { Shoot(true, "tree-full-desktop.png", true); }

}  // namespace
