#pragma once
// Blending straight into 32-bit pixels (the software window's own surface):
// pictures from an atlas page in memory (premultiplied ARGB) and solid
// rectangles, tinted, clipped. SDL's software renderer blends a tinted or
// resized copy several times slower than this, and the busiest field is
// millions of blended pixels a frame.
#include <SDL.h>

#include <cstdint>

#include "platform/sdl/Atlas.h"

namespace pf::sdl {

/// Where to blend: ARGB8888 or XRGB8888 rows, and the rectangle that may change.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  ///< pixels per row
    int width = 0, height = 0;
    SDL_Rect clip{};
};

/// A picture's source in memory.
struct PixelSource {
    const std::uint32_t* pixels = nullptr;  ///< premultiplied ARGB
    int pitch = 0;
    SDL_Rect rect{};
    /// Where the picture holds colour (rows and columns of rect), when known:
    /// clear margins are then skipped and opaque runs copied.
    const PictureSpans* spans = nullptr;
};

/// Tint as straight 0..255 channels (white and opaque leaves the picture as it is).
struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool white() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

/// The source at its own size with its top-left at (x, y), mirrored as asked.
void blendCopy(const PixelTarget& target, const PixelSource& source, int x, int y, bool flipX, bool flipY, Tint tint);

/// The source on any parallelogram: corners of the source's top-left,
/// top-right and bottom-left in target pixels; sampled bilinearly.
void blendQuad(const PixelTarget& target, const PixelSource& source, float tlx, float tly, float trx, float try_,
               float blx, float bly, Tint tint);

/// A solid rectangle of the colour (straight alpha), blended.
void blendFill(const PixelTarget& target, SDL_Rect rect, Tint color);

}  // namespace pf::sdl
