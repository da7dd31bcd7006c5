#pragma once
// The mouse cursor as the game sets it (pf::Cursor): the system arrow or a
// sprite made into a colour cursor, shown or hidden.
#include <SDL.h>

#include "platform/sdl/Png.h"

namespace pf::sdl {

/// Size in pixels of a cursor made from sprite art.
inline constexpr int kCursorPixels = 32;

/// Draws sprite art into a transparent picture of w x h pixels (straight alpha).
RgbaImage renderArt(const char* spriteId, int w, int h);

class CursorImage {
public:
    CursorImage() = default;
    ~CursorImage();
    CursorImage(const CursorImage&) = delete;
    CursorImage& operator=(const CursorImage&) = delete;

    /// Applies pf::Cursor's state when it changed since the last call.
    void update();

private:
    SDL_Cursor* cursor_ = nullptr;
    unsigned long long version_ = ~0ull;
};

}  // namespace pf::sdl
