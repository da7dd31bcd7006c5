#pragma once
// Presses the game the way a player's mouse does in a real window: a hidden
// SDL window of the player's size shows the game's screen as runWindow shows
// it (the renderer's logical size: scaled, letterboxed), and a left press at
// a window pixel goes through SDL's own event queue, where the renderer maps
// it, then through the InputMapper. What reaches the game is then tested
// against the interface, so a check can press the centre of every drawn
// button and see whether the press lands on it. Works with any video driver,
// the dummy one included (no display needed).
#include <SDL.h>

#include "platform/Application.h"
#include "platform/Math.h"
#include "platform/sdl/InputMapper.h"

namespace pf {
class HeadlessDriver;
class SceneObject;
}  // namespace pf

namespace pf::sdl {

/// Where one press reached the game.
struct PressLanding {
    Vec2 windowPixel;  ///< where it was pressed: window pixels, top-left origin
    Vec2 mouse;        ///< the mouse as the game read it: screen pixels, bottom-left origin
    Vec2 finger;       ///< the finger SDL makes of the left button, as the game read it
    bool fingerSeen = false;
    /// The topmost interface target under the mouse and under the finger
    /// (UiModule::hitTest of the current engine; nullptr: none, or no module).
    SceneObject* underMouse = nullptr;
    SceneObject* underFinger = nullptr;

    /// True when the mouse and its finger both land on the element. The
    /// interface takes a press through the finger while one is down, the
    /// game's own handlers read the mouse: a button works only when both do.
    bool landsOn(const SceneObject& element) const {
        return underMouse == &element && fingerSeen && underFinger == &element;
    }
};

class WindowPress {
public:
    /// A hidden window of `window` pixels showing a game screen of `screen`
    /// pixels (the game's resolution).
    WindowPress(Resolution window, Resolution screen);
    /// Shows the game's current resolution.
    explicit WindowPress(Resolution window) : WindowPress(window, Application::resolution()) {}
    ~WindowPress();
    WindowPress(const WindowPress&) = delete;
    WindowPress& operator=(const WindowPress&) = delete;

    /// False when no window could be opened (the reason is logged as an error).
    bool ready() const { return renderer_ != nullptr; }
    /// The mapping runWindow reads from the same window and renderer.
    const ScreenMap& map() const { return map_; }

    /// The window pixel a point of the game's screen (bottom-left origin) is
    /// drawn at, through the renderer's scale and letterbox.
    Vec2 windowPixelOf(Vec2 screen) const;
    /// The window pixel at the centre of an element's drawn rectangle (its
    /// RectArea through the main camera).
    Vec2 centreOf(const SceneObject& element) const;

    /// The left button pressed and lifted at a window pixel; nothing reaches
    /// the engine's input. Other events waiting in SDL's queue are dropped.
    PressLanding press(Vec2 windowPixel);
    PressLanding pressCentre(const SceneObject& element) { return press(centreOf(element)); }

    /// The same press delivered to the game over two frames of the driver
    /// (mouse and finger down, then up), so that click handlers run.
    PressLanding click(Vec2 windowPixel, HeadlessDriver& driver);
    PressLanding clickCentre(const SceneObject& element, HeadlessDriver& driver) {
        return click(centreOf(element), driver);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    ScreenMap map_;
};

}  // namespace pf::sdl
