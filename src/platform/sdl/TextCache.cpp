#include "platform/sdl/TextCache.h"

#include <SDL_ttf.h>

#include <vector>

#include "platform/text/FontChain.h"

namespace pf::sdl {

namespace {
constexpr long long kKeepFrames = 240;
}

TextCache::~TextCache() {
    for (auto& [k, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

const TextCache::Entry* TextCache::get(int font, int px, std::string_view text) {
    if (text.empty() || px < 1) return nullptr;
    std::string key = std::to_string(font) + ':' + std::to_string(px) + ':';
    key.append(text);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        if (TTF_Font* f = FontChain::instance().font(font, px)) {
            std::string s(text);
            if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
                e.texture = SDL_CreateTextureFromSurface(renderer_, surf);
                e.width = surf->w;
                e.height = surf->h;
                SDL_FreeSurface(surf);
                if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = entries_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::vector<std::string> old;
    for (auto& [k, e] : entries_)
        if (frame_ - e.lastUsed > kKeepFrames) old.push_back(k);
    for (auto& k : old) {
        auto it = entries_.find(k);
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
}

}  // namespace pf::sdl
