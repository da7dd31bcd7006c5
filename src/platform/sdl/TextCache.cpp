/*
 * Turns a text run into an atlas picture on first request and hands back the stored entry
 * afterwards. Lookups stamp entries with a frame counter that endFrame advances, and those left
 * idle are dropped. A returned pointer holds only until its entry is erased or the table is
 * cleared.
 */
#include "platform/sdl/TextCache.h"

#include <SDL_ttf.h>

#include <vector>

#include "platform/text/FontChain.h"

namespace pf::sdl {

namespace {
constexpr long long kKeepFrames = 240;
constexpr int kPageSize = 1024;
constexpr int kMaxPages = 4;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Atlas::Mode mode) : atlas_(renderer, mode, kPageSize, kMaxPages) {}

const TextCache::Entry* TextCache::get(int font, int px, std::string_view text) {
    if (text.empty() || px < 1) return nullptr;
    // The numbers come first, so colons inside the text cannot make two keys equal: font 0 at 24
    // pixels gives 0:24:Hi.
    key_ = std::to_string(font);
    key_ += ':';
    key_ += std::to_string(px);
    key_ += ':';
    key_.append(text);
    auto it = entries_.find(std::string_view(key_));
    if (it == entries_.end()) {
        Entry e;
        bool emptied = false;
        ++made_;
        if (TTF_Font* f = FontChain::instance().font(font, px)) {
            std::string s(text);
            if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
                SDL_Surface* argb = surf->format->format == SDL_PIXELFORMAT_ARGB8888
                                        ? surf
                                        : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
                if (argb && SDL_LockSurface(argb) == 0) {
                    e.image = atlas_.add(static_cast<const std::uint32_t*>(argb->pixels), argb->w, argb->h,
                                         argb->pitch / 4, Atlas::Alpha::Straight, emptied);
                    SDL_UnlockSurface(argb);
                }
                e.width = surf->w;
                e.height = surf->h;
                if (argb && argb != surf) SDL_FreeSurface(argb);
                SDL_FreeSurface(surf);
            }
        }
        if (emptied) entries_.clear();  // the atlas started over: nothing looked up before is there
        // A run that failed is stored too, without an image, so it is not rasterised again on each
        // request.
        it = entries_.emplace(key_, e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.image ? &it->second : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    // Runs on every 60th frame: an entry last used at frame 10 has idled 230 frames at 240 and
    // stays, then goes at 300.
    std::erase_if(entries_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace pf::sdl
