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
constexpr long long kKeptCanvasPixels = 1024 * 1024;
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

void SpriteCache::beginFrame() {
    ++frame_;
    // Forget ids no longer drawn large, so the table stays small.
    if (frame_ % 600 == 0) std::erase_if(asked_, [&](const auto& kv) { return kv.second.frame < frame_ - 2; });
}

bool SpriteCache::sizeChanging(std::string_view id, int w, int h) {
    auto at = asked_.find(id);
    if (at == asked_.end()) at = asked_.emplace(std::string(id), Asked{}).first;
    Asked& a = at->second;
    if (a.frame != frame_) {
        a.last = a.frame == frame_ - 1 ? std::move(a.now) : std::vector<std::pair<int, int>>{};
        a.now.clear();
        a.frame = frame_;
    }
    const std::pair<int, int> size{w, h};
    if (std::find(a.now.begin(), a.now.end(), size) == a.now.end()) a.now.push_back(size);
    // Drawn at other sizes in the last frame and not at this one.
    return !a.last.empty() && std::find(a.last.begin(), a.last.end(), size) == a.last.end();
}

const SpriteCache::Entry* SpriteCache::standIn(std::string_view id, int w, int h, bool changing,
                                               const std::function<bool(const Entry&)>& hidesEdges) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return nullptr;
    // The nearest picture of the id that shows something, by the larger of the two ratios.
    const Sized* best = nullptr;
    float bestRatio = kStandInRatio;
    for (const Sized& s : it->second) {
        if (!s.shows) continue;
        const float pw = s.w < 0 ? static_cast<float>(-s.w) : stepPixels(s.w);
        const float ph = s.h < 0 ? static_cast<float>(-s.h) : stepPixels(s.h);
        const float rw = std::max(pw, static_cast<float>(w)) / std::max(1.0f, std::min(pw, static_cast<float>(w)));
        const float rh = std::max(ph, static_cast<float>(h)) / std::max(1.0f, std::min(ph, static_cast<float>(h)));
        const float r = std::max(rw, rh);
        if (r <= bestRatio) {
            best = &s;
            bestRatio = r;
        }
    }
    if (!best) return nullptr;
    if (changing || (best->entry.flat && hidesEdges && hidesEdges(best->entry))) return &best->entry;
    return nullptr;
}

const SpriteCache::Entry* SpriteCache::get(std::string_view id, float w, float h,
                                           const std::function<bool(const Entry&)>& hidesEdges) {
    // Large pictures by their exact size (negative keys), small ones by size step.
    const bool large = std::max(w, h) > kMaxSteppedPixels;
    const int sw = large ? -static_cast<int>(std::lround(w)) : sizeStep(w);
    const int sh = large ? -static_cast<int>(std::lround(h)) : sizeStep(h);
    const bool changing = large && sizeChanging(id, -sw, -sh);
    auto it = entries_.find(id);
    if (it != entries_.end())
        for (const Sized& s : it->second)
            if (s.w == sw && s.h == sh) return s.shows ? &s.entry : nullptr;
    if (large)
        if (const Entry* e = standIn(id, -sw, -sh, changing, hidesEdges)) return e;
    const float pw = large ? static_cast<float>(-sw) : stepPixels(sw), ph = large ? static_cast<float>(-sh) : stepPixels(sh);
    const int tw = std::max(2, static_cast<int>(std::ceil(pw * (1 + 2 * kMargin))));
    const int th = std::max(2, static_cast<int>(std::ceil(ph * (1 + 2 * kMargin))));
    Sized made{sw, sh, {}, false};
    bool emptied = false;
    made.shows = make(id, tw, th, large ? large_ : atlas_, made.entry, emptied);
    if (canvas_ && static_cast<long long>(canvas_->w) * canvas_->h > kKeptCanvasPixels) {
        // A canvas for a picture of the whole screen is as large as the
        // picture: not kept for the rare next one.
        if (canvasRenderer_) SDL_DestroyRenderer(canvasRenderer_);
        SDL_FreeSurface(canvas_);
        canvasRenderer_ = nullptr;
        canvas_ = nullptr;
    }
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
    auto toArt = [&](int px0, int py0, int px1, int py1, Vec2& mn, Vec2& mx) {  // pixels px0..px1-1, py0..py1-1
        mn = {(static_cast<float>(px0) - static_cast<float>(w) * 0.5f) / bw, (static_cast<float>(h) * 0.5f - static_cast<float>(py1)) / bh};
        mx = {(static_cast<float>(px1) - static_cast<float>(w) * 0.5f) / bw, (static_cast<float>(h) * 0.5f - static_cast<float>(py0)) / bh};
    };
    toArt(x0, y0, x1 + 1, y1 + 1, out.artMin, out.artMax);
    // The opaque rectangle: the opaque runs through the middle row and column,
    // kept when every pixel inside them is opaque (plain backdrops and
    // panels). Round art is opaque in a smaller rectangle: the runs are
    // shrunk toward the middle until the rectangle's rim is opaque, and the
    // rectangle is kept if all of it is. `flat`: one colour all over it.
    out.opaqueMin = out.opaqueMax = {0, 0};
    out.flat = false;
    auto pixel = [&](int x, int y) {
        return p32[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x)];
    };
    auto opaque = [&](int x, int y) { return (pixel(x, y) >> 24) == 255; };
    const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    if (w >= 64 && h >= 64 && opaque(mx, my)) {
        int ox0 = mx, ox1 = mx, oy0 = my, oy1 = my;
        while (ox0 > x0 && opaque(ox0 - 1, my)) --ox0;
        while (ox1 < x1 && opaque(ox1 + 1, my)) ++ox1;
        while (oy0 > y0 && opaque(mx, oy0 - 1)) --oy0;
        while (oy1 < y1 && opaque(mx, oy1 + 1)) ++oy1;
        struct Box {
            int x0, y0, x1, y1;
        };
        auto shrunk = [&](float k) {
            auto in = [k](int c, int e) { return c + static_cast<int>(static_cast<float>(e - c) * k); };
            return Box{in(mx, ox0), in(my, oy0), in(mx, ox1), in(my, oy1)};
        };
        auto rimOpaque = [&](const Box& b) {
            for (int x = b.x0; x <= b.x1; ++x)
                if (!opaque(x, b.y0) || !opaque(x, b.y1)) return false;
            for (int y = b.y0; y <= b.y1; ++y)
                if (!opaque(b.x0, y) || !opaque(b.x1, y)) return false;
            return true;
        };
        float k = 1;
        if (!rimOpaque(shrunk(1))) {
            float lo = 0, hi = 1;
            for (int i = 0; i < 10; ++i) {
                const float m = 0.5f * (lo + hi);
                (rimOpaque(shrunk(m)) ? lo : hi) = m;
            }
            k = lo;
        }
        const Box b = shrunk(k);
        const std::uint32_t first = pixel(b.x0, b.y0);
        bool all = k == 1 || (b.x1 - b.x0 >= 8 && b.y1 - b.y0 >= 8), flat = true;
        for (int y = b.y0; y <= b.y1 && all; ++y)
            for (int x = b.x0; x <= b.x1 && all; ++x) {
                const std::uint32_t p = pixel(x, y);
                all = (p >> 24) == 255;
                flat = flat && p == first;
            }
        if (all) {
            toArt(b.x0, b.y0, b.x1 + 1, b.y1 + 1, out.opaqueMin, out.opaqueMax);
            out.flat = flat;
        }
    }
    return true;
}

}  // namespace pf::sdl
