/*
 * Turns sprite art into an SDL colour cursor and keeps the shown cursor in step with the game's
 * cursor state. update() acts only when the state's version changes; it gets the art from
 * renderArt(), which draws into a temporary software surface and returns the pixels with straight
 * alpha.
 */
#include "platform/sdl/CursorImage.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteArt.h"
#include "platform/ui/Cursor.h"

namespace pf::sdl {

RgbaImage renderArt(const char* id, int w, int h) {
    RgbaImage img;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return img;
    if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(s)) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        {
            // The block ends the painter's life before the renderer it draws with is destroyed.
            Painter p(r);
            // Maps a unit square centred on the origin, y up, onto the picture: at 32 x 32 the
            // point (0.5, 0.5) lands on (32, 0).
            p.setTransform({static_cast<float>(w), 0, 0, -static_cast<float>(h), w * 0.5f, h * 0.5f});
            SpriteArt::draw(p, id);
        }
        SDL_RenderPresent(r);
        SDL_DestroyRenderer(r);
        img.width = w;
        img.height = h;
        img.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        for (int y = 0; y < h; ++y)
            std::copy_n(static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                        static_cast<std::size_t>(w) * 4, img.pixels.data() + static_cast<std::size_t>(y * w) * 4);
        // Blending onto a clear picture leaves colour multiplied by coverage; undo that.
        for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
            // White at a quarter coverage is stored as 64 with alpha 64 and comes back as (64 *
            // 255 + 32) / 64 = 255.
            unsigned a = img.pixels[i + 3];
            if (a == 0 || a == 255) continue;
            for (std::size_t k = 0; k < 3; ++k)
                img.pixels[i + k] = static_cast<std::uint8_t>(std::min(255u, (img.pixels[i + k] * 255u + a / 2) / a));
        }
    }
    SDL_FreeSurface(s);
    return img;
}

CursorImage::~CursorImage() {
    if (cursor_) SDL_FreeCursor(cursor_);
}

void CursorImage::update() {
    const CursorState& st = Cursor::state();
    if (st.version == version_) return;
    version_ = st.version;
    SDL_Cursor* next = nullptr;
    if (!st.useDefault && !st.sprite.empty()) {
        RgbaImage art = renderArt(st.sprite.c_str(), kCursorPixels, kCursorPixels);
        if (art.width > 0) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(art.pixels.data(), art.width, art.height, 32,
                                                                art.width * 4, SDL_PIXELFORMAT_RGBA32);
            if (s) {
                // SDL refuses a hotspot outside the picture, so 40 is pulled back to 31.
                int hx = std::clamp(static_cast<int>(std::lround(st.hotspot.x)), 0, kCursorPixels - 1);
                int hy = std::clamp(static_cast<int>(std::lround(st.hotspot.y)), 0, kCursorPixels - 1);
                next = SDL_CreateColorCursor(s, hx, hy);
                SDL_FreeSurface(s);
            }
        }
    }
    // A failure above leaves next null, which falls back to the system arrow. The old cursor is
    // freed only after SDL has been given another.
    SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = next;
    SDL_ShowCursor(st.visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace pf::sdl
