#pragma once
// Text runs rasterised with SDL_ttf from the font chain, white, packed into
// text atlas pages and tinted when drawn, so the runs of a frame share a few
// textures. Entries unused for a while are forgotten, so counters that change
// every frame do not pile up; their room comes back when the atlas fills and
// starts over.
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl/Atlas.h"

namespace pf::sdl {

class TextCache {
public:
    struct Entry {
        AtlasImage image;
        int width = 0, height = 0;
        long long lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, Atlas::Mode mode);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The run drawn in font `font` of the chain at `pixelSize`; nullptr when
    /// the font is missing or the text shows nothing.
    const Entry* get(int font, int pixelSize, std::string_view text);
    /// Once per frame: forgets entries not used in the last few seconds.
    void endFrame();
    std::size_t size() const { return entries_.size(); }
    /// Runs rasterised so far.
    std::size_t made() const { return made_; }
    Atlas& atlas() { return atlas_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    Atlas atlas_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    std::string key_;
    long long frame_ = 0;
    std::size_t made_ = 0;
};

}  // namespace pf::sdl
