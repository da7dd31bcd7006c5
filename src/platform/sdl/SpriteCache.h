#pragma once
// Sprite art painted once into an atlas, keyed by id and pixel size, so a
// frame draws a few hundred quads from one texture instead of thousands of
// triangles. Sizes are rounded to steps of about 6 %, so a sprite that grows
// smoothly reuses a handful of pictures. Whatever id the art table holds (or
// an unknown id, which draws the fallback) is packed the first time it is
// drawn at a size.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/Atlas.h"

namespace pf::sdl {

class SpriteCache {
public:
    /// Extra room around the unit box, as a fraction of its size, for glows
    /// and shadows that spill out of it.
    static constexpr float kMargin = 0.15f;
    /// Sprites up to this size (pixels) are made in size steps; larger ones
    /// (backgrounds, big panels) at their exact size, in an atlas of their own
    /// so they never push the small ones out.
    static constexpr float kMaxSteppedPixels = 384;
    /// Sprites larger than this are drawn as shapes each frame.
    static constexpr float kMaxCachedPixels = 4096;

    struct Entry {
        /// The part of the page that holds pixels, and where it lies in the
        /// sprite's unit box (y up).
        AtlasImage image;
        Vec2 artMin, artMax;
        /// A rectangle of the unit box where the picture is wholly opaque
        /// (empty when it has none worth knowing): what covers the screen
        /// hides everything drawn before it.
        Vec2 opaqueMin, opaqueMax;
        /// The opaque rectangle is of one colour all over.
        bool flat = false;
        bool hasOpaque() const { return opaqueMax.x > opaqueMin.x && opaqueMax.y > opaqueMin.y; }
    };

    SpriteCache(SDL_Renderer* renderer, Atlas::Mode mode);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The sprite's unit box drawn at about w x h pixels, or nullptr when it
    /// cannot be made or shows nothing.
    ///
    /// Large art whose size changes from frame to frame (a circle sweeping
    /// over the screen) would be made anew every frame, tens of milliseconds
    /// each: while it changes, a picture of it made at a size within
    /// kStandInRatio stands in, resampled, and the exact one is made once the
    /// size holds. `hidesEdges` tells whether a stand-in's edges lie wholly
    /// off the output (a cover over the whole screen shows only its flat
    /// middle, the same at any size): then it stays for good.
    const Entry* get(std::string_view id, float w, float h, const std::function<bool(const Entry&)>& hidesEdges = {});
    /// Once per frame, before the frame's pictures are looked up.
    void beginFrame();
    static constexpr float kStandInRatio = 1.5f;
    /// Rounds a size in pixels to its cache step.
    static int sizeStep(float pixels);
    static float stepPixels(int step);
    void clear();
    /// Output pixels per pixel of the game's screen. Stretchable art keeps its
    /// corners this many pixels per screen pixel, so a scaled output shows the
    /// same shapes; a change forgets every picture.
    void setPixelScale(float scale);
    float pixelScale() const { return pixelScale_; }
    std::size_t size() const { return count_; }
    /// Pictures made so far.
    std::size_t made() const { return made_; }
    Atlas& atlas() { return atlas_; }
    Atlas& largeAtlas() { return large_; }

private:
    struct Sized {
        int w, h;
        Entry entry;
        bool shows;
    };
    /// Exact sizes a large id was asked for, this frame and the last.
    struct Asked {
        std::vector<std::pair<int, int>> now, last;
        long long frame = 0;
    };
    /// Notes a large id asked for at w x h this frame; whether its size changes.
    bool sizeChanging(std::string_view id, int w, int h);
    const Entry* standIn(std::string_view id, int w, int h, bool changing,
                         const std::function<bool(const Entry&)>& hidesEdges);
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    /// Renders the art at w x h pixels into the atlas.
    bool make(std::string_view id, int w, int h, Atlas& atlas, Entry& out, bool& emptied);

    Atlas atlas_;
    Atlas large_;
    // Pictures are painted on the processor, on a surface of their own: a
    // renderer on a graphics card would have to finish the frame's queued
    // drawing before it could hand one back.
    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* canvasRenderer_ = nullptr;
    std::size_t made_ = 0;
    std::unordered_map<std::string, std::vector<Sized>, Hash, std::equal_to<>> entries_;
    std::size_t count_ = 0;
    float pixelScale_ = 1;
    long long frame_ = 0;
    std::unordered_map<std::string, Asked, Hash, std::equal_to<>> asked_;
};

}  // namespace pf::sdl
