// The window loop on SDL's dummy video driver (software renderer, no display).
#include "platform/sdl/WindowRunner.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Settings.h"
#include "SdlTestSupport.h"
#include "platform/sdl/Png.h"
#include "support/TestEnv.h"

namespace {

/// Records what the game sees each frame and can act at a given frame.
class Probe : public pf::ComponentOf<Probe> {
public:
    // Raised at the top of onFrame, before atFrame runs, so the number passed to atFrame is 1 on
    // the first frame.
    int frames = 0;
    int quits = 0;
    int pauses = 0;
    bool sawPress = false;
    // Holds a real position only once sawPress is true. A later press overwrites it.
    pf::Vec2 pointerAtPress;
    std::function<void(int)> atFrame;
    void onFrame() override {
        ++frames;
        // Input is read before atFrame acts, so an event that atFrame pushes in frame 2 can show
        // up here in frame 3 at the earliest.
        if (pf::Input::mousePressed(0)) {
            sawPress = true;
            pointerAtPress = pf::Input::pointerPosition();
        }
        if (atFrame) atFrame(frames);
    }
    // Counts only the change into pause; the matching call with false adds nothing.
    void onPause(bool p) override { pauses += p ? 1 : 0; }
    void onQuit() override { ++quits; }
};

class WindowRunnerTest : public testenv::EngineTest {
protected:
    // SDL looks at these variables when it starts its video and audio, so they have to be set
    // before runWindow. The scene needs a camera and the probe before the first frame.
    WindowRunnerTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        pf::Application::resetForTests();
        scene().create("Main Camera").addComponent<pf::Camera>();
        probe = &scene().create("Probe").addComponent<Probe>();
    }
    ~WindowRunnerTest() override { pf::Application::resetForTests(); }
    // A failed run does not stop here, because EXPECT_EQ only records it. Callers must check the
    // returned optional before they read the picture.
    std::optional<pf::sdl::RgbaImage> runForShot(double seconds) {
        pf::sdl::WindowOptions wo;
        wo.seconds = seconds;
        wo.screenshot = dir.file("shot.png");
        EXPECT_EQ(pf::sdl::runWindow(engine, wo), 0);
        return pf::sdl::readPng(wo.screenshot);
    }
    // SDL copies the event into its queue, so passing the address of the parameter is fine. Being
    // static lets the lambdas without captures call it.
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    Probe* probe = nullptr;
};

TEST_F(WindowRunnerTest, OpensAt1280x720AndQuitsAfterTheGameTime) {
    auto shot = runForShot(0.25);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 1280);
    EXPECT_EQ(shot->height, 720);
    EXPECT_GE(probe->frames, 3);
    // The small tolerance absorbs rounding in a clock that adds up frame times.
    EXPECT_GE(engine.clock().time, 0.25 - 1e-6);
    EXPECT_EQ(probe->quits, 1) << "the quit (and the save on quit) runs when the window closes";
}

TEST_F(WindowRunnerTest, StoredDisplaySettingsChooseTheSize) {
    // The settings must be stored before runWindow opens the window.
    pf::Settings::setInt("ScreenWidth", 640);
    pf::Settings::setInt("ScreenHeight", 360);
    pf::Settings::setInt("SaveFullScreen", 1);  // windowed
    auto shot = runForShot(0.1);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 640);
    EXPECT_EQ(shot->height, 360);
    EXPECT_EQ(pf::Application::resolution(), (pf::Resolution{640, 360}));
    EXPECT_FALSE(pf::Application::fullScreen());
}

TEST_F(WindowRunnerTest, TheGameCanChangeTheResolution) {
    probe->atFrame = [](int f) {
        // Asked for in frame 2, when the window is already open, so the picture shows a resize and
        // not a starting size.
        if (f == 2) pf::Application::setResolution(800, 450, false);
    };
    auto shot = runForShot(0.2);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width, 800);
    EXPECT_EQ(shot->height, 450);
}

TEST_F(WindowRunnerTest, FullScreenScalesTheGamesResolutionToTheDisplay) {
    scene().findAny("Main Camera")->getComponent<pf::Camera>()->background = {0, 1, 0, 1};
    bool wasFull = false;
    probe->atFrame = [&](int f) {
        if (f == 2) pf::Application::setResolution(800, 450, true);
        // The flags have to be read while the loop runs, two frames after the request. Id 1 is the
        // first window SDL creates. The mask includes the plain full-screen bit, so either
        // full-screen mode gives a nonzero result.
        if (f == 4) wasFull = (SDL_GetWindowFlags(SDL_GetWindowFromID(1)) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    };
    auto shot = runForShot(0.2);
    ASSERT_TRUE(shot.has_value());
    EXPECT_TRUE(wasFull);
    pf::Resolution desktop = pf::Application::desktopResolution();
    EXPECT_EQ(shot->width, desktop.width);
    EXPECT_EQ(shot->height, desktop.height);
    EXPECT_EQ(pf::Application::resolution(), (pf::Resolution{800, 450})) << "the game keeps its resolution";
    // Pixels are packed as red, green, blue, alpha from the highest byte down, so the opaque green
    // background reads 00 ff 00 ff. The centre is checked because scaling must fill it.
    EXPECT_EQ(shot->at(desktop.width / 2, desktop.height / 2), 0x00ff00ffu);
}

TEST_F(WindowRunnerTest, ClosingTheWindowDeliversTheQuitOnce) {
    probe->atFrame = [](int f) {
        if (f == 3) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            push(e);
        }
    };
    pf::sdl::WindowOptions wo;  // no time limit: only the close ends it
    EXPECT_EQ(pf::sdl::runWindow(engine, wo), 0);
    // The close event is pushed during frame 3 and handled before the game gets a fourth frame.
    EXPECT_EQ(probe->frames, 3);
    EXPECT_EQ(probe->quits, 1);
}

TEST_F(WindowRunnerTest, ApplicationQuitEndsTheLoop) {
    probe->atFrame = [](int f) {
        if (f == 2) pf::Application::quit();
    };
    pf::sdl::WindowOptions wo;
    EXPECT_EQ(pf::sdl::runWindow(engine, wo), 0);
    // The frame that calls quit is the last one the game sees.
    EXPECT_EQ(probe->frames, 2);
    EXPECT_EQ(probe->quits, 1);
}

TEST_F(WindowRunnerTest, MouseInputReachesTheFrameWithYFlippedAndFocusLossPauses) {
    probe->atFrame = [](int f) {
        if (f == 2) {
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = 100;
            e.button.y = 20;
            push(e);
            SDL_Event focus{};
            focus.type = SDL_WINDOWEVENT;
            focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            push(focus);
        }
    };
    runForShot(0.15);
    EXPECT_TRUE(probe->sawPress);
    // SDL counts y down from the top and the game counts up from the bottom: in a 720 high window,
    // row 20 becomes 720 - 1 - 20 = 699. x is unchanged.
    EXPECT_EQ(probe->pointerAtPress, (pf::Vec2{100, 699}));
    EXPECT_EQ(probe->pauses, 1);
}

TEST_F(WindowRunnerTest, AnUnwritableScreenshotFails) {
    pf::sdl::WindowOptions wo;
    wo.seconds = 0.05;
    wo.screenshot = dir.file("no/such/folder/shot.png");
    EXPECT_EQ(pf::sdl::runWindow(engine, wo), 1);
    EXPECT_TRUE(pf::Log::contains("Screenshot not written", pf::LogLevel::Error));
    // The failed picture changes the return value to 1, but the game still gets its quit.
    EXPECT_EQ(probe->quits, 1);
}

// Measures drawing in a real window: run under xvfb-run (or on a desktop)
// with --gtest_also_run_disabled_tests; the figures are in the log line printed.
TEST_F(WindowRunnerTest, DISABLED_DrawCostOfABusyFieldInAWindow) {
    // The fixture forced the dummy driver. Removing the variable lets SDL pick the real one, and
    // without a display the dummy stays.
    if (std::getenv("DISPLAY")) unsetenv("SDL_VIDEODRIVER");
    scene().findAny("Main Camera")->getComponent<pf::Camera>()->orthographicSize = 4.5f;
    sdltest::buildBusyField(scene());
    pf::sdl::WindowOptions wo;
    wo.seconds = 4;
    pf::Log::setVerbose(true);
    pf::Log::setQuiet(false);
    pf::sdl::runWindow(engine, wo);
    EXPECT_TRUE(pf::Log::contains("Drawing and presenting:", pf::LogLevel::Info));
}

}  // namespace
