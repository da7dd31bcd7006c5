#include "platform/sdl/Atlas.h"

#include <algorithm>

namespace pf::sdl {

namespace {
constexpr int kGap = 1;        // empty texels between pictures
constexpr int kWhiteSize = 4;  // the white block in the first page's corner

std::uint32_t premultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((p >> 16) & 0xff) << 16) | (mul((p >> 8) & 0xff) << 8) | mul(p & 0xff);
}

std::uint32_t unpremultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255 || a == 0) return p;
    auto div = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xff) << 16) | (div((p >> 8) & 0xff) << 8) | div(p & 0xff);
}
}  // namespace

Atlas::Atlas(SDL_Renderer* renderer, Mode mode, int pageSize, int maxPages)
    : renderer_(renderer), mode_(mode), pageSize_(std::max(pageSize, 16)), maxPages_(std::max(maxPages, 1)) {}

Atlas::~Atlas() = default;

Atlas::Page::~Page() {
    if (texture) SDL_DestroyTexture(texture);
}

std::unique_ptr<Atlas::Page> Atlas::makePage(int w, int h) {
    auto page = std::make_unique<Page>();
    page->width = w;
    page->height = h;
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (mode_ == Mode::Texture) {
        page->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!page->texture) return nullptr;
        SDL_SetTextureBlendMode(page->texture, SDL_BLENDMODE_BLEND);
        std::vector<std::uint32_t> clear(n, 0);
        SDL_UpdateTexture(page->texture, nullptr, clear.data(), w * 4);
    } else {
        page->pixels.assign(n, 0);
    }
    return page;
}

Atlas::Page* Atlas::newPage() {
    auto page = makePage(pageSize_, pageSize_);
    if (!page) return nullptr;
    pages_.push_back(std::move(page));
    Page* p = pages_.back().get();
    if (pages_.size() == 1) {
        // The white block: a solid colour drawn from it stays exact under filtering.
        std::vector<std::uint32_t> white(kWhiteSize * kWhiteSize, 0xffffffffu);
        SDL_Rect r{};
        place(*p, kWhiteSize, kWhiteSize, r);
        write(*p, r, white.data(), kWhiteSize, Alpha::Straight);
        white_ = {r.x + 1, r.y + 1, kWhiteSize - 2, kWhiteSize - 2};
    }
    return p;
}

bool Atlas::place(Page& p, int w, int h, SDL_Rect& out) {
    if (w > p.width || h > p.height) return false;
    if (p.cursorX + w > p.width) {
        p.shelfY += p.shelfH + kGap;
        p.shelfH = 0;
        p.cursorX = 0;
    }
    if (p.shelfY + h > p.height) return false;
    out = {p.cursorX, p.shelfY, w, h};
    p.cursorX += w + kGap;
    p.shelfH = std::max(p.shelfH, h);
    return true;
}

void Atlas::write(Page& p, SDL_Rect r, const std::uint32_t* argb, int pitchPixels, Alpha alpha) {
    if (mode_ == Mode::Texture) {
        // Renderers blend textures with straight alpha.
        if (alpha == Alpha::Straight) {
            SDL_UpdateTexture(p.texture, &r, argb, pitchPixels * 4);
            return;
        }
        scratch_.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                scratch_[static_cast<std::size_t>(y * r.w + x)] = unpremultiply(argb[static_cast<std::ptrdiff_t>(y) * pitchPixels + x]);
        SDL_UpdateTexture(p.texture, &r, scratch_.data(), r.w * 4);
        return;
    }
    for (int y = 0; y < r.h; ++y) {
        const std::uint32_t* src = argb + static_cast<std::ptrdiff_t>(y) * pitchPixels;
        std::uint32_t* dst = p.pixels.data() + static_cast<std::ptrdiff_t>(r.y + y) * p.width + r.x;
        if (alpha == Alpha::Premultiplied) std::copy_n(src, r.w, dst);
        else
            for (int x = 0; x < r.w; ++x) dst[x] = premultiply(src[x]);
    }
}

AtlasImage Atlas::imageOf(const Page& p, SDL_Rect r) const {
    AtlasImage img;
    img.texture = p.texture;
    img.pixels = p.pixels.empty() ? nullptr : p.pixels.data();
    img.pitch = p.width;
    img.pageWidth = p.width;
    img.pageHeight = p.height;
    img.rect = r;
    return img;
}

AtlasImage Atlas::add(const std::uint32_t* argb, int w, int h, int pitchPixels, Alpha alpha, bool& emptied) {
    emptied = false;
    if (w <= 0 || h <= 0) return {};
    SDL_Rect r{};
    if (w > pageSize_ || h > pageSize_) {
        // Pages of their own take memory fast: a few backgrounds' worth at most.
        std::size_t held = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        for (const auto& p : oversized_) held += static_cast<std::size_t>(p->width) * static_cast<std::size_t>(p->height);
        if (oversized_.size() >= 8 || held > (24u << 20)) {
            clear();
            emptied = true;
        }
        auto page = makePage(w, h);
        if (!page || !place(*page, w, h, r)) return {};
        write(*page, r, argb, pitchPixels, alpha);
        oversized_.push_back(std::move(page));
        return imageOf(*oversized_.back(), r);
    }
    if (pages_.empty() && !newPage()) return {};
    for (auto& p : pages_)
        if (place(*p, w, h, r)) {
            write(*p, r, argb, pitchPixels, alpha);
            return imageOf(*p, r);
        }
    if (static_cast<int>(pages_.size()) < maxPages_)
        if (Page* p = newPage(); p && place(*p, w, h, r)) {
            write(*p, r, argb, pitchPixels, alpha);
            return imageOf(*p, r);
        }
    clear();
    emptied = true;
    Page& first = *pages_.front();
    if (!place(first, w, h, r)) return {};
    write(first, r, argb, pitchPixels, alpha);
    return imageOf(first, r);
}

AtlasImage Atlas::white() {
    if (pages_.empty() && !newPage()) return {};
    return imageOf(*pages_.front(), white_);
}

void Atlas::clear() {
    if (pages_.empty() && oversized_.empty()) return;
    if (beforeReuse_) beforeReuse_();
    ++generation_;
    oversized_.clear();
    if (pages_.empty()) return;
    for (auto& p : pages_) p->shelfY = p->shelfH = p->cursorX = 0;
    // The white block keeps its place (its pixels are still there).
    SDL_Rect r{};
    place(*pages_.front(), kWhiteSize, kWhiteSize, r);
}

}  // namespace pf::sdl
