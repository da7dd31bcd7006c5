// Presses through a window's own coordinate mapping: the centre of each drawn
// button, in windows of the player's size that scale and letterbox the game's
// screen, must reach that button, by the mouse and by the finger SDL makes of
// it. Runs on the dummy video driver when there is no display.
#include "platform/sdl/WindowPress.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "game/front/MainMenu.h"
#include "game/state/MobileAndTesting.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiModule.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

using pf::Resolution;
using pf::Vec2;

void useDummyVideoWithoutADisplay() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
}

struct WindowCase {
    const char* name;
    Resolution window;
    Resolution screen;  ///< the game's resolution shown in it
};

// The game at its usual 1280x720 in windows of other shapes and sizes, and a
// game whose resolution follows a resized window.
const WindowCase kWindows[] = {
    {"letterboxed 800x600", {800, 600}, {1280, 720}},
    {"same size 1280x720", {1280, 720}, {1280, 720}},
    {"scaled up 1600x900", {1600, 900}, {1280, 720}},
    {"pillarboxed 1280x600", {1280, 600}, {1280, 720}},
    {"following the window 800x600", {800, 600}, {800, 600}},
};

class WindowPressTest : public testenv::EngineTest {
protected:
    WindowPressTest() {
        useDummyVideoWithoutADisplay();
        pf::Application::resetForTests();
        engine.addModule<pf::UiModule>();
        scene().create("Main Camera").addComponent<pf::Camera>();
        canvas = &scene().create("Canvas");
        canvas->setLocalScale({0.01f, 0.01f, 1});
        canvas->addComponent<pf::RectArea>(Vec2{1280, 720});
        canvas->addComponent<pf::UiCanvas>();
    }
    ~WindowPressTest() override { pf::Application::resetForTests(); }

    /// A button of w x h interface units centred at (x, y), counting its clicks.
    pf::SceneObject& button(const std::string& name, float x, float y, float w, float h) {
        pf::SceneObject& o = scene().create(name, canvas);
        o.setLocalPosition({x, y, 0});
        o.addComponent<pf::RectArea>(Vec2{w, h});
        o.addComponent<pf::Image>();
        o.addComponent<pf::Button>().onClick.add([this, name] { clicked.push_back(name); });
        return o;
    }

    pf::SceneObject* canvas = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(WindowPressTest, TheCentreOfEveryDrawnButtonTakesTheClickInEveryWindow) {
    // Small buttons spread over the screen, the top and bottom rows near the
    // edges, where a wrong letterbox offset shows most.
    struct Place {
        const char* name;
        float x, y;
    } const places[] = {
        {"centre", 0, 0},   {"topLeft", -500, 440},    {"topRight", 500, 440},
        {"low", 0, -440},   {"bottomLeft", -500, -440}, {"bottomRight", 500, -440},
    };
    std::vector<pf::SceneObject*> buttons;
    for (const Place& p : places) buttons.push_back(&button(p.name, p.x, p.y, 120, 60));
    driver.start();
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        pf::Application::setResolution(c.screen.width, c.screen.height, false);
        pf::sdl::WindowPress window(c.window, c.screen);
        ASSERT_TRUE(window.ready());
        for (pf::SceneObject* b : buttons) {
            SCOPED_TRACE(b->name());
            clicked.clear();
            const pf::sdl::PressLanding landing = window.clickCentre(*b, driver);
            EXPECT_TRUE(landing.landsOn(*b)) << "pressed at window pixel " << landing.windowPixel.x << ","
                                             << landing.windowPixel.y << "; mouse reached " << landing.mouse.x << ","
                                             << landing.mouse.y << ", finger " << landing.finger.x << ","
                                             << landing.finger.y;
            EXPECT_EQ(clicked, std::vector<std::string>{b->name()});
        }
    }
}

TEST_F(WindowPressTest, DrawnPositionsFollowTheScaleAndTheBars) {
    // Where the game's corners and centre are drawn, and where the mouse and
    // its finger bring them back: the bars and the scale are applied once.
    struct Case {
        WindowCase window;
        Vec2 topLeft;  ///< window pixel of the game's top-left corner
        float scale;
    } const cases[] = {
        {kWindows[0], {0, 75}, 0.625f},
        {kWindows[1], {0, 0}, 1.0f},
        {kWindows[2], {0, 0}, 1.25f},
        {kWindows[3], {106.67f, 0}, 600.0f / 720.0f},
        {kWindows[4], {0, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.name);
        pf::sdl::WindowPress window(c.window.window, c.window.screen);
        ASSERT_TRUE(window.ready());
        const auto sw = static_cast<float>(c.window.screen.width), sh = static_cast<float>(c.window.screen.height);
        const Vec2 corner = window.windowPixelOf({0, sh});
        EXPECT_NEAR(corner.x, c.topLeft.x, 0.5f);
        EXPECT_NEAR(corner.y, c.topLeft.y, 0.5f);
        const Vec2 far = window.windowPixelOf({sw, 0});
        EXPECT_NEAR(far.x - corner.x, sw * c.scale, 0.5f);
        EXPECT_NEAR(far.y - corner.y, sh * c.scale, 0.5f);
        // Both come back to within a window pixel and SDL's rounding to whole
        // logical pixels; taking the bars or the scale off twice is off by far more.
        const Vec2 at{sw * 0.3f, sh * 0.2f};
        const pf::sdl::PressLanding landing = window.press(window.windowPixelOf(at));
        ASSERT_TRUE(landing.fingerSeen);
        const float tolerance = 1.0f + 1.5f / c.scale;
        EXPECT_NEAR(landing.mouse.x, at.x, tolerance);
        EXPECT_NEAR(landing.mouse.y, at.y, tolerance);
        EXPECT_NEAR(landing.finger.x, at.x, tolerance);
        EXPECT_NEAR(landing.finger.y, at.y, tolerance);
    }
}

TEST_F(WindowPressTest, ACoveredButtonDoesNotTakeThePressAtItsCentre) {
    pf::SceneObject& under = button("under", 300, 0, 200, 200);
    pf::SceneObject& over = button("over", 350, 0, 200, 200);
    driver.start();
    pf::sdl::WindowPress window({800, 600}, {1280, 720});
    ASSERT_TRUE(window.ready());
    const pf::sdl::PressLanding covered = window.clickCentre(under, driver);
    EXPECT_FALSE(covered.landsOn(under));
    EXPECT_TRUE(covered.landsOn(over));
    EXPECT_EQ(clicked, std::vector<std::string>{"over"});
}

// The real game: the start screen's play button, then the welcome frame's OK,
// pressed at their centres in the player's window, in both configurations.
struct GameCase {
    bool desktop;
    WindowCase window;
};

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << (c.desktop ? "desktop, " : "touch, ") << c.window.name;
}

class WindowPressGameTest : public testenv::EngineTest, public ::testing::WithParamInterface<GameCase> {
protected:
    void SetUp() override {
        useDummyVideoWithoutADisplay();
        pf::Application::resetForTests();
        MobileAndTesting::desktopRequested = GetParam().desktop;
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
    }
    void TearDown() override { pf::Application::resetForTests(); }

    pf::SceneObject* shown(const char* name) {
        pf::SceneObject* o = scene().findAny(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
};

TEST_P(WindowPressGameTest, PlayAndTheWelcomeOkTakeAClickAtTheirCentre) {
    const GameCase& c = GetParam();
    pf::Application::setResolution(c.window.screen.width, c.window.screen.height, false);
    driver.runFrames(2);
    pf::sdl::WindowPress window(c.window.window, c.window.screen);
    ASSERT_TRUE(window.ready());

    pf::SceneObject* play = shown("PlayBtn");
    ASSERT_NE(play, nullptr);
    const pf::sdl::PressLanding atPlay = window.clickCentre(*play, driver);
    EXPECT_TRUE(atPlay.landsOn(*play)) << "the press reached "
                                      << (atPlay.underFinger ? atPlay.underFinger->name() : "nothing");
    ASSERT_TRUE(driver.runUntil([&] { return shown("MiningSessionTutorialFrame_ok") && !MainMenu::isInTransition; }, 10))
        << "the play button did not start the first run";

    pf::SceneObject* ok = shown("MiningSessionTutorialFrame_ok");
    driver.runSeconds(0.5);  // the frame's opening
    const pf::sdl::PressLanding atOk = window.clickCentre(*ok, driver);
    EXPECT_TRUE(atOk.landsOn(*ok)) << "the press reached "
                                  << (atOk.underFinger ? atOk.underFinger->name() : "nothing");
    EXPECT_TRUE(driver.runUntil([&] { return !shown("MiningSessionTutorialFrame"); }, 5))
        << "the welcome frame is still open";
}

std::string gameCaseName(const ::testing::TestParamInfo<GameCase>& info) {
    std::string n = std::string(info.param.desktop ? "Desktop" : "Touch") + "_";
    for (const char* p = info.param.window.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
    return n;
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowPressGameTest,
                         ::testing::Values(GameCase{false, kWindows[0]}, GameCase{true, kWindows[0]},
                                           GameCase{false, kWindows[1]}, GameCase{true, kWindows[1]},
                                           GameCase{false, kWindows[2]}, GameCase{true, kWindows[2]}),
                         gameCaseName);

}  // namespace
