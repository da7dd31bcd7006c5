#pragma once
// Sprite art rendered once into textures, keyed by id and pixel size, so a
// frame draws a few hundred textured quads instead of thousands of triangles.
// Sizes are rounded to steps of about 6 %, so a sprite that grows smoothly
// reuses a handful of textures; the quad is drawn at the exact size.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Math.h"

namespace pf::sdl {

class SpriteCache {
public:
    /// Extra room around the unit box, as a fraction of its size, for glows
    /// and shadows that spill out of it.
    static constexpr float kMargin = 0.15f;
    /// Sprites larger than this (pixels) are drawn as shapes each frame.
    static constexpr float kMaxCachedPixels = 384;

    struct Entry {
        SDL_Texture* texture = nullptr;
        /// The part of the texture that holds pixels, and where it lies in the
        /// sprite's unit box (y up).
        SDL_Rect source{};
        Vec2 artMin, artMax;
    };

    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The sprite's unit box drawn at about w x h pixels, or nullptr when it
    /// cannot be made or shows nothing.
    const Entry* get(std::string_view id, float w, float h);
    /// Rounds a size in pixels to its cache step.
    static int sizeStep(float pixels);
    static float stepPixels(int step);
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    Entry make(std::string_view id, int w, int h);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace pf::sdl
