#pragma once
// An off-screen software renderer for drawing tests: no window, no display.
#include <SDL.h>

#include <set>
#include <string>

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

#include "platform/sdl/Png.h"

namespace sdltest {

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);  // a window's layout
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        clear();
    }
    ~Canvas() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    void clear() {
        SDL_SetRenderDrawColor(renderer_, 20, 22, 30, 255);
        SDL_RenderClear(renderer_);
    }
    pf::sdl::RgbaImage image() const {
        pf::sdl::RgbaImage img;
        img.width = w_;
        img.height = h_;
        img.pixels.resize(static_cast<std::size_t>(w_ * h_ * 4));
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w_ * 4);
        return img;
    }

private:
    int w_, h_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

/// Pixels in the rectangle that differ from the colour at its first pixel... or from `background`.
inline int countDiffering(const pf::sdl::RgbaImage& img, int x0, int y0, int x1, int y1, std::uint32_t background) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if ((img.at(x, y) | 0xff) != (background | 0xff)) ++n;
    return n;
}

/// Distinct colours in a rectangle, quantised to 5 bits per channel so soft edges do not count much.
inline std::size_t distinctColours(const pf::sdl::RgbaImage& img, int x0, int y0, int x1, int y1) {
    std::set<std::uint32_t> s;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) s.insert(img.at(x, y) & 0xf8f8f800u);
    return s.size();
}

/// A busy field for draw measurements, for a camera of orthographic size 4.5 at
/// the origin: 224 tiles, 120 rocks and chests, 60 pickaxes (404 sprites).
inline void buildBusyField(pf::Scene& scene) {
    auto sprite = [&](const std::string& id, pf::Vec3 at, int order) {
        auto& s = scene.create(id).addComponent<pf::SpriteRenderer>(id);
        s.object().setLocalPosition(at);
        s.sortingOrder = order;
    };
    int n = 0;
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 16; ++col, ++n)
            sprite(n % 2 ? "tile/grass1" : "tile/grass2", {-7.5f + col + (row % 2) * 0.5f, 4 - row * 0.6f, 0}, n);
    const char* rocks[] = {"rock/plain", "rock/gold/full", "rock/cobalt/full", "chest/open", "rock/painite/full"};
    for (int i = 0; i < 120; ++i) sprite(rocks[i % 5], {-7.0f + (i % 15), 3.5f - (i / 15) * 1.0f, 0}, 1000 + i);
    for (int i = 0; i < 60; ++i)
        sprite("pickaxe/" + std::to_string(1 + i % 14), {-6.0f + (i % 12), 3.0f - (i / 12) * 1.4f, 0}, 2000 + i);
}

}  // namespace sdltest
