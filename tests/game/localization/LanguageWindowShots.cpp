// Screenshots of the hub in a real window in the languages with other scripts
// (Japanese, Korean, Russian, Simplified Chinese). The window test runs these
// under a virtual X server with DELVMOOR_SHOT_DIR set; the screenshot check
// reads the pictures back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/front/MainMenu.h"
#include "game/front/Tutorial.h"
#include "game/localization/Languages.h"
#include "game/localization/LocalizationScript.h"
#include "platform/Application.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/sdl/WindowRunner.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

/// A returning player presses Play half a second after start.
class PressPlayOnce : public pf::ComponentOf<PressPlayOnce> {
public:
    MainMenu* menu = nullptr;
    bool pressed = false;
    void onFrame() override {
        if (pressed || pf::Time::time() < 0.5f || !menu) return;
        pressed = true;
        Tutorial::pressedOkMiningSession = true;
        if (pf::SceneObject* frame = object().scene().findAny("MiningSessionTutorialFrame")) frame->setActive(false);
        menu->PlayGame();
    }
};

class LanguageWindowShots : public testenv::EngineTest, public ::testing::WithParamInterface<Language> {};

TEST_P(LanguageWindowShots, Hub) {
    const char* dirEnv = std::getenv("DELVMOOR_SHOT_DIR");
    if (!dirEnv) GTEST_SKIP() << "runs in the window test (ctest -R window)";
    const int language = static_cast<int>(GetParam());
    pf::Application::resetForTests();
    pf::Settings::setInt("language", language);
    scene::buildGameScene(engine);
    auto& press = scene().create("PressPlayOnce").addComponent<PressPlayOnce>();
    press.menu = scene().find("MainMenu")->getComponent<MainMenu>();
    pf::sdl::WindowOptions wo;
    wo.seconds = 2.5;
    const std::string code(languages::kCodes[static_cast<std::size_t>(language - 1)]);
    wo.screenshot = std::string(dirEnv) + "/hub-" + code + ".png";
    EXPECT_EQ(pf::sdl::runWindow(engine, wo), 0);
    EXPECT_EQ(LocalizationScript::languageChosen, language);
    EXPECT_TRUE(MainMenu::isInUpgrades) << "the hub's tree is shown";
    pf::Application::resetForTests();
}

INSTANTIATE_TEST_SUITE_P(OtherScripts, LanguageWindowShots,
                         ::testing::Values(Language::Japanese, Language::Korean, Language::Russian,
                                           Language::SimplifiedChinese),
                         [](const ::testing::TestParamInfo<Language>& i) {
                             return std::string(languages::kCodes[static_cast<std::size_t>(static_cast<int>(i.param) - 1)]);
                         });

}  // namespace
