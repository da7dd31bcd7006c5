#include "platform/sdl/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteArt.h"

namespace pf::sdl {

namespace {
constexpr float kStep = 1.06f;
constexpr std::size_t kMaxEntries = 2048;
}  // namespace

SpriteCache::~SpriteCache() { clear(); }

void SpriteCache::clear() {
    for (auto& [k, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

int SpriteCache::sizeStep(float px) {
    return static_cast<int>(std::lround(std::log(std::max(px, 1.0f)) / std::log(kStep)));
}

float SpriteCache::stepPixels(int step) { return std::pow(kStep, static_cast<float>(step)); }

const SpriteCache::Entry* SpriteCache::get(std::string_view id, float w, float h) {
    int sw = sizeStep(w), sh = sizeStep(h);
    std::string key(id);
    key += '#';
    key += std::to_string(sw);
    key += 'x';
    key += std::to_string(sh);
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second.texture ? &it->second : nullptr;
    if (entries_.size() >= kMaxEntries) clear();
    int tw = static_cast<int>(std::ceil(stepPixels(sw) * (1 + 2 * kMargin)));
    int th = static_cast<int>(std::ceil(stepPixels(sh) * (1 + 2 * kMargin)));
    auto [pos, added] = entries_.emplace(std::move(key), make(id, std::max(tw, 2), std::max(th, 2)));
    return pos->second.texture ? &pos->second : nullptr;
}

// Draws the art into a target texture, reads it back and stores it with
// straight (not premultiplied) alpha, which is what the renderer blends with.
SpriteCache::Entry SpriteCache::make(std::string_view id, int w, int h) {
    Entry out;
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return out;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode previousBlend{};
    SDL_GetRenderDrawBlendMode(renderer_, &previousBlend);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        {
            Painter painter(renderer_);
            float bw = static_cast<float>(w) / (1 + 2 * kMargin), bh = static_cast<float>(h) / (1 + 2 * kMargin);
            const SpriteArtEntry* entry = SpriteArt::find(id);
            if (entry && entry->stretchable) {
                // Corners keep their size in pixels.
                painter.setTransform({1, 0, 0, -1, static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f});
                SpriteArt::drawInBox(painter, id, {-bw * 0.5f, -bh * 0.5f}, {bw * 0.5f, bh * 0.5f}, 1.0f);
            } else {
                painter.setTransform({bw, 0, 0, -bh, static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f});
                SpriteArt::draw(painter, id);
            }
            painter.flush();
        }
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) == 0;
    }
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetRenderDrawBlendMode(renderer_, previousBlend);
    SDL_DestroyTexture(target);
    if (!ok) return out;
    // ARGB8888 is the window's own layout, so the software renderer blends
    // without converting; in memory it is B, G, R, A.
    // Blending onto a clear target leaves colour multiplied by coverage; undo
    // that, and find the rectangle that holds anything, so blank borders cost nothing.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
            unsigned a = p[3];
            if (a == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
            if (a == 255) continue;
            for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(std::min(255u, (p[k] * 255u + a / 2) / a));
        }
    if (x1 < 0) return out;
    SDL_Rect src{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, src.w, src.h);
    if (!t) return out;
    SDL_UpdateTexture(t, nullptr, &px[(static_cast<std::size_t>(y0) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x0)) * 4], w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    out.texture = t;
    out.source = {0, 0, src.w, src.h};
    // pixel -> art: x = (px - w/2) / bw, y = (h/2 - py) / bh
    float bw = static_cast<float>(w) / (1 + 2 * kMargin), bh = static_cast<float>(h) / (1 + 2 * kMargin);
    out.artMin = {(static_cast<float>(x0) - static_cast<float>(w) * 0.5f) / bw, (static_cast<float>(h) * 0.5f - static_cast<float>(y1 + 1)) / bh};
    out.artMax = {(static_cast<float>(x1 + 1) - static_cast<float>(w) * 0.5f) / bw, (static_cast<float>(h) * 0.5f - static_cast<float>(y0)) / bh};
    return out;
}

}  // namespace pf::sdl
