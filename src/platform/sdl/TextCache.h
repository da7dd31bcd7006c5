#pragma once
// Text runs rasterised with SDL_ttf from the font chain, white, kept as
// textures and tinted when drawn. Entries unused for a while are dropped, so
// counters that change every frame do not pile up.
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace pf::sdl {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long long lastUsed = 0;
    };

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The run drawn in font `font` of the chain at `pixelSize`; nullptr when
    /// the font is missing or the text shows nothing.
    const Entry* get(int font, int pixelSize, std::string_view text);
    /// Once per frame: forgets entries not used in the last few seconds.
    void endFrame();
    std::size_t size() const { return entries_.size(); }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    long long frame_ = 0;
};

}  // namespace pf::sdl
