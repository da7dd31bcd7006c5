/*
 * Packs ARGB pictures into shared pages and hands back AtlasImage records that say where each one
 * lies. add() picks a page, place() reserves room on it, write() stores the pixels in the form the
 * mode needs, and imageOf() describes the result. Texture mode uploads straight alpha to an SDL
 * texture; pixel mode keeps premultiplied pixels and has PictureSpans record which parts of each
 * row hold colour. Room is not given back picture by picture: clear() resets the shared pages
 * together.
 */
#include "platform/sdl/Atlas.h"

#include <algorithm>

namespace pf::sdl {

namespace {
constexpr int kGap = 1;        // empty texels between pictures
constexpr int kWhiteSize = 4;  // the white block in the first page's corner

// Scales each colour channel by alpha, adding 127 before the division by 255 to round to the
// nearest value. At alpha 128 a channel of 200 becomes (200 * 128 + 127) / 255 = 100.
std::uint32_t premultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((p >> 16) & 0xff) << 16) | (mul((p >> 8) & 0xff) << 8) | mul(p & 0xff);
}

// Undoes premultiply() up to rounding: at alpha 128 a stored 100 becomes (100 * 255 + 64) / 128 =
// 199, not the 200 it came from. A channel above its alpha is capped at 255 so it can't spill into
// the next one. Alpha 0 passes through, as it can't be divided by.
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
        // A new texture's contents are undefined; clearing it keeps the gaps between pictures
        // transparent when filtering reaches them.
        std::vector<std::uint32_t> clear(n, 0);
        SDL_UpdateTexture(page->texture, nullptr, clear.data(), w * 4);
    } else {
        // Pictures are written one after another and nothing reads past the
        // last, so the page needs no clearing.
        page->pixels.reset(new std::uint32_t[n]);
        page->pixelCount = n;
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
        Slot block{};
        place(*p, kWhiteSize, kWhiteSize, block);
        write(*p, block, white.data(), kWhiteSize, Alpha::Straight);
        white_ = block;
        // Texture mode hands out only the inner 2 x 2 texels of the 4 x 4 block, so filtering at
        // the edge still reads white. Pixel mode keeps the full rectangle, because imageOf() uses
        // its width as the pitch.
        if (mode_ == Mode::Texture) white_.rect = {block.rect.x + 1, block.rect.y + 1, kWhiteSize - 2, kWhiteSize - 2};
    }
    return p;
}

bool Atlas::place(Page& p, int w, int h, Slot& out) {
    if (w > p.width || h > p.height) return false;
    if (mode_ == Mode::Pixels) {
        const std::size_t need = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        if (p.used + need > p.pixelCount) return false;
        out = {{0, 0, w, h}, p.used};
        p.used += need;
        return true;
    }
    // Too wide for the rest of this shelf, so a new one opens below its tallest picture. On a
    // first shelf 30 high, in a page 256 wide with cursorX at 200, a picture 60 wide moves to x 0,
    // y 31.
    if (p.cursorX + w > p.width) {
        p.shelfY += p.shelfH + kGap;
        p.shelfH = 0;
        p.cursorX = 0;
    }
    if (p.shelfY + h > p.height) return false;
    out = {{p.cursorX, p.shelfY, w, h}, 0};
    p.cursorX += w + kGap;
    p.shelfH = std::max(p.shelfH, h);
    return true;
}

// Walks each row in stretches of clear, opaque or other pixels and gathers what isn't worth its
// own run into a blended one. A row of 3 half-clear pixels, 5 clear and 4 half-clear gives one run
// from 0 up to 12; with 9 clear pixels in between it gives 0 up to 3 and 12 up to 16.
void PictureSpans::compute(const std::uint32_t* px, int w, int h, int pitch) {
    // Shorter than this, a clear gap or an opaque stretch is not worth a run of its own.
    constexpr int kShortest = 8;
    runs.clear();
    rowStart.assign(1, 0);
    for (int y = 0; y < std::max(h, 0); ++y) {
        const std::uint32_t* row = px + static_cast<std::ptrdiff_t>(y) * pitch;
        // Marks where this row's runs begin, so that none is merged with a run from the row above.
        const std::size_t first = runs.size();
        auto add = [&](int a, int b, bool opaque) {
            if (a >= b) return;
            // Runs of one kind that touch are one run.
            if (runs.size() > first && runs.back().x1 == a && runs.back().opaque == opaque) {
                runs.back().x1 = static_cast<std::uint16_t>(b);
                return;
            }
            runs.push_back({static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), opaque});
        };
        int x = 0;
        int open = -1;  // start of the blended run being gathered, or -1
        while (x < w) {
            const std::uint32_t a = row[x] >> 24;
            int e = x + 1;
            if (a == 0) {
                while (e < w && row[e] == 0) ++e;
                if (row[x] == 0 && (e - x >= kShortest || open < 0 || e == w)) {
                    if (open >= 0) add(open, x, false);
                    open = -1;
                    x = e;
                    continue;
                }
            } else if (a == 255) {
                while (e < w && (row[e] >> 24) == 255) ++e;
                if (e - x >= kShortest) {
                    if (open >= 0) add(open, x, false);
                    open = -1;
                    add(x, e, true);
                    x = e;
                    continue;
                }
            }
            // A pixel of colour and no alpha (added light) is blended too.
            if (open < 0) open = x;
            x = e;
        }
        if (open >= 0) add(open, w, false);
        // Pushed for rows without runs too, so rowStart has one entry more than there are rows.
        rowStart.push_back(static_cast<std::uint32_t>(runs.size()));
    }
}

void Atlas::write(Page& p, Slot& s, const std::uint32_t* argb, int pitchPixels, Alpha alpha) {
    const SDL_Rect& r = s.rect;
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
        std::uint32_t* dst = p.pixels.get() + s.offset + static_cast<std::size_t>(y) * static_cast<std::size_t>(r.w);
        if (alpha == Alpha::Premultiplied) std::copy_n(src, r.w, dst);
        else
            for (int x = 0; x < r.w; ++x) dst[x] = premultiply(src[x]);
    }
    // Entries left from before the page was emptied are reused first. Growing a deque at its end
    // doesn't move its elements, so span pointers in earlier images stay valid.
    if (p.spansUsed == p.spans.size()) p.spans.emplace_back();
    PictureSpans& spans = p.spans[p.spansUsed++];
    spans.compute(p.pixels.get() + s.offset, r.w, r.h, r.w);
    s.spans = &spans;
}

AtlasImage Atlas::imageOf(const Page& p, const Slot& s) const {
    AtlasImage img;
    img.texture = p.texture;
    img.pageWidth = p.width;
    img.pageHeight = p.height;
    img.rect = s.rect;
    if (mode_ == Mode::Texture) {
        img.pitch = p.width;
    } else {
        img.pixels = p.pixels ? p.pixels.get() + s.offset : nullptr;
        img.pitch = s.rect.w;
        img.spans = s.spans;
    }
    return img;
}

AtlasImage Atlas::add(const std::uint32_t* argb, int w, int h, int pitchPixels, Alpha alpha, bool& emptied) {
    emptied = false;
    if (w <= 0 || h <= 0) return {};
    Slot r{};
    if (w > pageSize_ || h > pageSize_) {
        // Pages of their own take memory fast: a few backgrounds' worth at most.
        std::size_t held = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        // The sum counts pixels, the new picture included; the limit of 24 << 20 pixels is 96 MiB
        // at four bytes each.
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
    // Reached when the page limit is hit or a further page could not be made or filled. At least
    // one shared page exists by now and clear() keeps it, so front() is valid.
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

// The callback must run before anything else changes: afterwards the oversized pages and their
// textures are destroyed and the shared pages may be overwritten. An atlas without pages returns
// early and keeps its generation.
void Atlas::clear() {
    if (pages_.empty() && oversized_.empty()) return;
    if (beforeReuse_) beforeReuse_();
    ++generation_;
    oversized_.clear();
    if (pages_.empty()) return;
    for (auto& p : pages_) {
        p->shelfY = p->shelfH = p->cursorX = 0;
        p->used = 0;
        p->spansUsed = 0;
    }
    // The white block keeps its place (its pixels and spans are still there).
    pages_.front()->spansUsed = 1;
    // With the counters at zero this reserves the same spot as the first time, so white_ stays
    // correct and the next picture can't overwrite the block.
    Slot r{};
    place(*pages_.front(), kWhiteSize, kWhiteSize, r);
}

}  // namespace pf::sdl
