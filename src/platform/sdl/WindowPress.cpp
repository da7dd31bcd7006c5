/*
 * Synthesises a left click as SDL events on a hidden window and finds which interface objects the
 * resulting game coordinates hit. press() queues the events, replays them through an InputMapper
 * with the ScreenMap taken at construction, and hit-tests the positions that come out. click()
 * starts with press() and passes those positions on to a HeadlessDriver. centreOf() and
 * windowPixelOf() run the mapping the other way, from the game's space to a window pixel.
 */
#include "platform/sdl/WindowPress.h"

#include <cmath>
#include <string>

#include "platform/Camera.h"
#include "platform/HeadlessDriver.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/sdl/WindowRunner.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/UiModule.h"

namespace pf::sdl {

namespace {

// The finger of the mouse, as SDL reports it (SDL_MOUSE_TOUCHID).
constexpr int kMouseFinger = 0;

// The hit test works in world coordinates, so the screen point is converted first.
SceneObject* targetAt(Vec2 screen) {
    const UiModule* ui = UiModule::current();
    return ui ? ui->hitTest(UiModule::screenToWorld(screen).xy()) : nullptr;
}

}  // namespace

WindowPress::WindowPress(Resolution window, Resolution screen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("No window to press: ") + SDL_GetError());
        return;
    }
    // Recorded separately from the window, so the destructor undoes the subsystem start even when
    // window or renderer creation fails.
    videoStarted_ = true;
    window_ = SDL_CreateWindow("Delvmoor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, window.width, window.height,
                               SDL_WINDOW_HIDDEN);
    // A failed window leaves renderer_ null, so the one test below covers both failures.
    if (window_) renderer_ = createWindowRenderer(window_);
    if (!renderer_) {
        Log::error(std::string("No window to press: ") + SDL_GetError());
        return;
    }
    // As runWindow shows the game: its resolution scaled into the window, with bars.
    SDL_RenderSetLogicalSize(renderer_, screen.width, screen.height);
    // Read once and not refreshed; windowPixelOf() and press() both depend on it.
    map_ = screenMapOf(window_, renderer_, screen);
}

WindowPress::~WindowPress() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 WindowPress::windowPixelOf(Vec2 screen) const {
    // The drawer puts screen point y at logical row height - y (top-left origin).
    const float lx = screen.x;
    const float ly = static_cast<float>(map_.screenHeight) - screen.y;
    // Offsets are in logical units, so they are added before scaling. With screen height 720,
    // scale 0.5, offsetX 40 and offsetY 0, point (100, 700) becomes ly 20 and lands on window
    // pixel (70, 10).
    return {(lx + map_.offsetX) * map_.scaleX, (ly + map_.offsetY) * map_.scaleY};
}

Vec2 WindowPress::centreOf(const SceneObject& element) const {
    const RectArea* rect = element.getComponent<RectArea>();
    Vec3 world = element.worldPosition();
    if (rect) {
        world = {0, 0, 0};
        // Averages the four corners, because an element's position need not be the middle of its
        // rectangle.
        for (const Vec3& c : rect->worldCorners()) world = world + c * 0.25f;
    }
    const Camera* cam = Camera::main();
    // With no main camera, world coordinates are taken as screen pixels.
    const Vec3 screen = cam ? cam->worldToScreen(world) : world;
    return windowPixelOf(screen.xy());
}

PressLanding WindowPress::press(Vec2 windowPixel) {
    PressLanding out;
    out.windowPixel = windowPixel;
    if (!ready()) return out;
    // SDL mouse events carry whole pixels. Floor, unlike a plain cast, keeps -0.5 outside the
    // window at -1 instead of moving it to 0.
    const int wx = static_cast<int>(std::floor(windowPixel.x));
    const int wy = static_cast<int>(std::floor(windowPixel.y));
    const Uint32 id = SDL_GetWindowID(window_);

    SDL_PumpEvents();
    // Pumping first brings waiting system input into the queue, so the flush drops that too and it
    // cannot mix with the press.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // What SDL queues for a player's left click: the pointer moves there, the
    // button goes down and up, and with the mouse driving touches a finger
    // follows it, measured across the whole window (the renderer maps both).
    auto mouse = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = id;
            e.motion.x = wx;
            e.motion.y = wy;
        } else {
            e.button.windowID = id;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = wx;
            e.button.y = wy;
        }
        SDL_PushEvent(&e);
    };
    auto finger = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = SDL_MOUSE_TOUCHID;
        e.tfinger.fingerId = kMouseFinger;
        e.tfinger.windowID = id;
        // Finger coordinates are fractions of the window: wx 320 in a 1280 wide window gives 0.25.
        // The fallback of 1 avoids dividing by zero.
        e.tfinger.x = static_cast<float>(wx) / static_cast<float>(map_.windowWidth > 0 ? map_.windowWidth : 1);
        e.tfinger.y = static_cast<float>(wy) / static_cast<float>(map_.windowHeight > 0 ? map_.windowHeight : 1);
        e.tfinger.pressure = 1;
        SDL_PushEvent(&e);
    };
    mouse(SDL_MOUSEMOTION);
    mouse(SDL_MOUSEBUTTONDOWN);
    finger(SDL_FINGERDOWN);
    mouse(SDL_MOUSEBUTTONUP);
    finger(SDL_FINGERUP);

    // A local mapper and state start each press with no buttons or touches left from an earlier
    // one.
    InputMapper mapper;
    InputState state;
    bool down = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        mapper.apply(e, state, map_);
        // Positions are taken at the down events, before the later up events are applied to the
        // same state.
        if (e.type == SDL_MOUSEBUTTONDOWN && !down) {
            out.mouse = state.pointer;
            down = true;
        }
        if (e.type == SDL_FINGERDOWN && !out.fingerSeen && !state.touches.empty()) {
            out.finger = state.touches.back().position;
            out.fingerSeen = true;
        }
    }
    // If no button-down came through the queue, the last pointer position stands in.
    if (!down) out.mouse = state.pointer;
    out.underMouse = targetAt(out.mouse);
    if (out.fingerSeen) out.underFinger = targetAt(out.finger);
    return out;
}

PressLanding WindowPress::click(Vec2 windowPixel, HeadlessDriver& driver) {
    // The hit test happens before the driver steps, so the landing describes the interface before
    // click handlers can change it.
    PressLanding out = press(windowPixel);
    // The frames a player's click makes: down, then up a frame later.
    driver.movePointer(out.mouse);
    driver.pressMouse(0);
    if (out.fingerSeen) driver.touchDown(kMouseFinger, out.finger);
    driver.step();
    driver.releaseMouse(0);
    if (out.fingerSeen) driver.touchUp(kMouseFinger);
    driver.step();
    return out;
}

}  // namespace pf::sdl
