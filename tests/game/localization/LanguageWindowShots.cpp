// Screenshots of the hub and of the upgrade tree's tooltip in a real window in
// the languages with other scripts (Japanese, Korean, Russian, Simplified Chinese). The window test runs these
// under a virtual X server with DELVMOOR_SHOT_DIR set; the screenshot check
// reads the pictures back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/localization/Languages.h"
#include "game/localization/LocalizationScript.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/Tooltip.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "platform/ui/PointerEvent.h"
#include "platform/Application.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/text/Text.h"
#include "platform/sdl/WindowRunner.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

/// A returning player presses Play half a second after start; with a node set,
/// the pointer then rests on that tree node.
class PressPlayOnce : public pf::ComponentOf<PressPlayOnce> {
public:
    MainMenu* menu = nullptr;
    // Optional: the hub test leaves it null and so gets no hover.
    Tooltip* node = nullptr;
    // Both marks make their action happen once, though the time condition stays true on later
    // frames. The tooltip test also reads hovered after the window has closed.
    bool pressed = false;
    bool hovered = false;
    void onFrame() override {
        if (!menu) return;
        // Time is compared with >= because a frame seldom falls on exactly 0.5 seconds.
        if (!pressed && pf::Time::time() >= 0.5f) {
            pressed = true;
            // The tutorial is marked as confirmed and its frame hidden before PlayGame() runs, so
            // that the player counts as a returning one and the frame does not cover the picture.
            Tutorial::pressedOkMiningSession = true;
            if (pf::SceneObject* frame = object().scene().findAny("MiningSessionTutorialFrame")) frame->setActive(false);
            menu->PlayGame();
        }
        // The hover waits for the press and for another half second, so the tree is open before
        // the pointer enters the node. The event is handed straight to the node, which makes the
        // result independent of the real mouse position.
        if (node && pressed && !hovered && pf::Time::time() >= 1.0f) {
            hovered = true;
            pf::PointerEvent e;
            e.target = &node->object();
            node->onPointerEnter(e);
        }
    }
};

class LanguageWindowShots : public testenv::EngineTest, public ::testing::WithParamInterface<Language> {};

TEST_P(LanguageWindowShots, Hub) {
    const char* dirEnv = std::getenv("DELVMOOR_SHOT_DIR");
    // Without a target directory the test is skipped before any window opens, so an ordinary test
    // run needs no display.
    if (!dirEnv) GTEST_SKIP() << "runs in the window test (ctest -R window)";
    const int language = static_cast<int>(GetParam());
    pf::Application::resetForTests();
    // Stored before the scene is built, so that the start finds a language already chosen and does
    // not go by the region of the machine.
    pf::Settings::setInt("language", language);
    scene::buildGameScene(engine);
    // As a component of the scene it is driven by the engine's own frames; the test cannot act
    // itself while runWindow() is running.
    auto& press = scene().create("PressPlayOnce").addComponent<PressPlayOnce>();
    press.menu = scene().find("MainMenu")->getComponent<MainMenu>();
    pf::sdl::WindowOptions wo;
    // Play is pressed at 0.5 seconds, which leaves about two seconds for the hub to appear before
    // the window closes.
    wo.seconds = 2.5;
    // Languages count from 1 and the code array from 0: Simplified Chinese, 11, reads element 10.
    const std::string code(languages::kCodes[static_cast<std::size_t>(language - 1)]);
    wo.screenshot = std::string(dirEnv) + "/hub-" + code + ".png";
    EXPECT_EQ(pf::sdl::runWindow(engine, wo), 0);
    EXPECT_EQ(LocalizationScript::languageChosen, language);
    EXPECT_TRUE(MainMenu::isInUpgrades) << "the hub's tree is shown";
    pf::Application::resetForTests();
}

TEST_P(LanguageWindowShots, TreeTooltip) {
    const char* dirEnv = std::getenv("DELVMOOR_SHOT_DIR");
    if (!dirEnv) GTEST_SKIP() << "runs in the window test (ctest -R window)";
    const int language = static_cast<int>(GetParam());
    pf::Application::resetForTests();
    // The tree's tooltip opens on hover: the desktop configuration, in a 1280x720 window.
    pf::Settings::setInt("language", language);
    pf::Settings::setInt("ScreenWidth", 1280);
    pf::Settings::setInt("ScreenHeight", 720);
    pf::Settings::setInt("SaveFullScreen", 1);
    pf::Settings::setInt("saveIndex", 2);
    // A static switch, so it has to be set before the scene is built and holds beyond this test
    // until it is cleared at the end.
    MobileAndTesting::desktopRequested = true;
    scene::buildGameScene(engine);
    auto& press = scene().create("PressPlayOnce").addComponent<PressPlayOnce>();
    press.menu = scene().find("MainMenu")->getComponent<MainMenu>();
    const UpgradeEntry& root = kUpgradeCatalogue[0];
    pf::SceneObject* node = scene().findAny(root.nodeName);
    ASSERT_NE(node, nullptr) << root.nodeName;
    press.node = node->getComponent<Tooltip>();
    ASSERT_NE(press.node, nullptr);
    pf::sdl::WindowOptions wo;
    // The hover comes at 1.0 second, so the tooltip has about a second and a half to open before
    // the run ends.
    wo.seconds = 2.5;
    const std::string code(languages::kCodes[static_cast<std::size_t>(language - 1)]);
    wo.screenshot = std::string(dirEnv) + "/tree-tooltip-" + code + ".png";
    EXPECT_EQ(pf::sdl::runWindow(engine, wo), 0);
    // Checked before the tooltip itself, so a failure tells a hover that never happened from a
    // tooltip that did not open.
    EXPECT_TRUE(press.hovered);
    pf::SceneObject* frame = press.node->skillTreeTooltip;
    ASSERT_NE(frame, nullptr);
    // The whole chain of parents counts here: a frame that is active below a hidden parent would
    // not be in the picture.
    EXPECT_TRUE(frame->activeInHierarchy()) << "the tooltip is shown";
    LocalizationScript* loc = scene().findAny("LocalizationScript")->getComponent<LocalizationScript>();
    ASSERT_NE(loc->skillTreeName_text, nullptr);
    EXPECT_FALSE(loc->skillTreeName_text->text().empty());
    MobileAndTesting::desktopRequested = false;
    pf::Application::resetForTests();
}

INSTANTIATE_TEST_SUITE_P(OtherScripts, LanguageWindowShots,
                         ::testing::Values(Language::Japanese, Language::Korean, Language::Russian,
                                           Language::SimplifiedChinese),
                         [](const ::testing::TestParamInfo<Language>& i) {
                             // The code becomes the ending of the test's name. GoogleTest accepts
                             // only letters, digits and underscores there and needs each name to
                             // be unique.
                             return std::string(languages::kCodes[static_cast<std::size_t>(static_cast<int>(i.param) - 1)]);
                         });

}  // namespace
