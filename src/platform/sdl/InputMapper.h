#pragma once
// Turns SDL events into the engine's input state: mouse buttons, pointer,
// wheel, touches and keys. Screen coordinates in pf::Input have their origin at
// the bottom-left; SDL's are top-left, so y is flipped here.
#include <SDL.h>

#include "platform/Input.h"

namespace pf::sdl {

/// How window pixels map to the game's screen (renderer logical size with
/// letterboxing in full screen: screen = window / scale - offset).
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
};

class InputMapper {
public:
    /// Applies one event to the state. Returns true when the event was input.
    bool apply(const SDL_Event& e, InputState& state, const ScreenMap& map) const;
    /// SDL button (1 left, 2 middle, 3 right) to the engine's index (0 left,
    /// 1 right, 2 middle); -1 for others.
    static int buttonIndex(Uint8 sdlButton);
};

}  // namespace pf::sdl
