#include "platform/sdl/SpriteCache.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteArt.h"

namespace pf::sdl {

namespace {
constexpr float kStep = 1.06f;
constexpr int kPageSize = 2048;
constexpr int kMaxPages = 4;
// Every large picture gets a page of its own; past this many the large atlas starts over.
constexpr int kLargePageSize = 16;
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, Atlas::Mode mode)
    : atlas_(renderer, mode, kPageSize, kMaxPages), large_(renderer, mode, kLargePageSize, 1) {}

SpriteCache::~SpriteCache() {
    if (canvasRenderer_) SDL_DestroyRenderer(canvasRenderer_);
    if (canvas_) SDL_FreeSurface(canvas_);
}

void SpriteCache::clear() {
    atlas_.clear();
    large_.clear();
    entries_.clear();
    count_ = 0;
}

void SpriteCache::setPixelScale(float scale) {
    if (!(scale > 0) || scale == pixelScale_) return;
    clear();
    pixelScale_ = scale;
}

int SpriteCache::sizeStep(float px) {
    return static_cast<int>(std::lround(std::log(std::max(px, 1.0f)) / std::log(kStep)));
}

float SpriteCache::stepPixels(int step) { return std::pow(kStep, static_cast<float>(step)); }

const SpriteCache::Entry* SpriteCache::get(std::string_view id, float w, float h) {
    // Large pictures by their exact size (negative keys), small ones by size step.
    const bool large = std::max(w, h) > kMaxSteppedPixels;
    const int sw = large ? -static_cast<int>(std::lround(w)) : sizeStep(w);
    const int sh = large ? -static_cast<int>(std::lround(h)) : sizeStep(h);
    auto it = entries_.find(id);
    if (it != entries_.end())
        for (const Sized& s : it->second)
            if (s.w == sw && s.h == sh) return s.shows ? &s.entry : nullptr;
    const float pw = large ? static_cast<float>(-sw) : stepPixels(sw), ph = large ? static_cast<float>(-sh) : stepPixels(sh);
    const int tw = std::max(2, static_cast<int>(std::ceil(pw * (1 + 2 * kMargin))));
    const int th = std::max(2, static_cast<int>(std::ceil(ph * (1 + 2 * kMargin))));
    Sized made{sw, sh, {}, false};
    bool emptied = false;
    made.shows = make(id, tw, th, large ? large_ : atlas_, made.entry, emptied);
    if (emptied) {
        // An atlas forgot its pictures to make room: so do we, of that atlas.
        for (auto& [key, sizes] : entries_)
            std::erase_if(sizes, [&](const Sized& e) { return (e.w < 0) == large; });
        count_ = 0;
        for (auto& [key, sizes] : entries_) count_ += sizes.size();
    }
    it = entries_.find(id);
    if (it == entries_.end()) it = entries_.emplace(std::string(id), std::vector<Sized>{}).first;
    it->second.push_back(made);
    ++count_;
    return made.shows ? &it->second.back().entry : nullptr;
}

// Paints the art onto a clear surface: blending onto clear leaves the colour
// multiplied by coverage, which is what the atlas stores (premultiplied).
// Only the rectangle that holds anything (and a clear pixel around it, so
// filtering at its edges matches a picture of its own) goes into the atlas.
bool SpriteCache::make(std::string_view id, int w, int h, Atlas& atlas, Entry& out, bool& emptied) {
    ++made_;
    if (!canvas_ || canvas_->w < w || canvas_->h < h) {
        const int cw = std::max(w, canvas_ ? canvas_->w : 0), ch = std::max(h, canvas_ ? canvas_->h : 0);
        if (canvasRenderer_) SDL_DestroyRenderer(canvasRenderer_);
        if (canvas_) SDL_FreeSurface(canvas_);
        canvasRenderer_ = nullptr;
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(cw, 64), std::max(ch, 64), 32, SDL_PIXELFORMAT_ARGB8888);
        if (canvas_) canvasRenderer_ = SDL_CreateSoftwareRenderer(canvas_);
        if (!canvasRenderer_) return false;
    }
    SDL_Rect room{0, 0, w, h};
    SDL_RenderSetViewport(canvasRenderer_, &room);
    SDL_SetRenderDrawBlendMode(canvasRenderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(canvasRenderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(canvasRenderer_, nullptr);
    {
        Painter painter(canvasRenderer_);
        float bw = static_cast<float>(w) / (1 + 2 * kMargin), bh = static_cast<float>(h) / (1 + 2 * kMargin);
        const SpriteArtEntry* entry = SpriteArt::find(id);
        if (entry && entry->stretchable) {
            // Corners keep their size in pixels.
            painter.setTransform({1, 0, 0, -1, static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f});
            SpriteArt::drawInBox(painter, id, {-bw * 0.5f, -bh * 0.5f}, {bw * 0.5f, bh * 0.5f}, pixelScale_);
        } else {
            painter.setTransform({bw, 0, 0, -bh, static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f});
            SpriteArt::draw(painter, id);
        }
        painter.flush();
    }
    SDL_RenderFlush(canvasRenderer_);
    const std::uint32_t* p32 = static_cast<const std::uint32_t*>(canvas_->pixels);
    const int pitch = canvas_->pitch / 4;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (p32[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x)] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return false;
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(w - 1, x1 + 1);
    y1 = std::min(h - 1, y1 + 1);
    const int rw = x1 - x0 + 1, rh = y1 - y0 + 1;
    out.image = atlas.add(p32 + static_cast<std::ptrdiff_t>(y0) * pitch + x0, rw, rh, pitch, Atlas::Alpha::Premultiplied, emptied);
    if (!out.image) return false;
    // pixel -> art: x = (px - w/2) / bw, y = (h/2 - py) / bh
    const float bw = static_cast<float>(w) / (1 + 2 * kMargin), bh = static_cast<float>(h) / (1 + 2 * kMargin);
    out.artMin = {(static_cast<float>(x0) - static_cast<float>(w) * 0.5f) / bw, (static_cast<float>(h) * 0.5f - static_cast<float>(y1 + 1)) / bh};
    out.artMax = {(static_cast<float>(x1 + 1) - static_cast<float>(w) * 0.5f) / bw, (static_cast<float>(h) * 0.5f - static_cast<float>(y0)) / bh};
    return true;
}

}  // namespace pf::sdl
