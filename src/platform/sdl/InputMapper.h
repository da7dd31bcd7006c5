#pragma once
// Turns SDL events into the engine's input state: mouse buttons, pointer,
// wheel, touches and keys. Screen coordinates in pf::Input have their origin at
// the bottom-left; SDL's are top-left, so y is flipped here.
#include <SDL.h>

#include "platform/Application.h"
#include "platform/Input.h"

namespace pf::sdl {

/// How window pixels map to the game's screen (renderer logical size with
/// letterboxing in full screen: screen = window / scale - offset).
///
/// The renderer maps pointer events itself before the game sees them: the
/// mouse arrives in logical pixels, and a finger (a real one, or the one SDL
/// makes of the left mouse button) arrives as 0..1 across the game's
/// letterboxed area, not across the window. Only window pixels that did not
/// come through SDL's queue need fromWindow.
struct ScreenMap {
    int screenWidth = 1280;
    int screenHeight = 720;
    int windowWidth = 1280;
    int windowHeight = 720;
    float scaleX = 1, scaleY = 1;
    float offsetX = 0, offsetY = 0;
    /// A point in window pixels (top-left origin) to game screen pixels (bottom-left).
    Vec2 fromWindow(float wx, float wy) const;
    /// A point in screen pixels with top-left origin (what SDL reports for the
    /// mouse once a logical size is set) to the game's bottom-left origin.
    Vec2 fromLogical(float lx, float ly) const;
    /// A finger as SDL reports it once a logical size is set (0..1 across the
    /// game's area, top-left origin) to the game's screen pixels.
    Vec2 fromFinger(float fx, float fy) const;
};

/// The mapping of a window whose renderer shows a game screen of `screen`
/// pixels: the window's size, the renderer's scale and its viewport.
ScreenMap screenMapOf(SDL_Window* window, SDL_Renderer* renderer, Resolution screen);

class InputMapper {
public:
    /// Applies one event to the state. Returns true when the event was input.
    bool apply(const SDL_Event& e, InputState& state, const ScreenMap& map) const;
    /// SDL button (1 left, 2 middle, 3 right) to the engine's index (0 left,
    /// 1 right, 2 middle); -1 for others.
    static int buttonIndex(Uint8 sdlButton);
};

}  // namespace pf::sdl
