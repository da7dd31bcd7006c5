#pragma once
// Draws one frame of the scene: the camera's background, the scene's sprites
// and particles through the main camera in draw order, then the interface's
// images and texts on top in their draw order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"

namespace pf {
class Engine;
class Camera;
class Image;
class Text;
struct DrawItem;
struct UiDrawItem;
}

namespace pf::sdl {

/// World units to renderer pixels (top-left origin) for a camera and screen size.
Affine worldToPixels(const Camera& camera, int screenWidth, int screenHeight);
/// A 2D placement as an affine map (depth dropped).
Affine toAffine(const Placement& p);

struct DrawStats {
    int sprites = 0;
    int particles = 0;
    int images = 0;
    int textRuns = 0;
    int culled = 0;
    int cached = 0;  ///< drawn from a cached texture
    int drawCalls = 0;  ///< calls into the renderer that draw
    int pixelBlits = 0;  ///< pictures blended straight into pixels (software output)
    int resizedBlits = 0;  ///< of those, resampled because rotated or not at their own size
    int picturesMade = 0;  ///< sprite and text pictures added to the atlases this frame
    int hidden = 0;  ///< pictures and rectangles left out under an opaque one that covers the output
    int restored = 0;  ///< 1 when the frame started from a kept copy of its unchanged opening
};

class SceneDrawer {
public:
    /// Pictures go where the painter draws them: into atlas textures, or
    /// into atlas pages in memory when it blends pixels itself.
    explicit SceneDrawer(Painter& painter);
    void draw(Engine& engine, const ScreenMap& screen);
    const DrawStats& lastStats() const { return stats_; }

private:
    /// What the frame draws, in order. Planned first, so every picture the
    /// frame needs is in its atlas before the first quad is sent: a texture
    /// changed under queued quads makes the renderer wait for them.
    struct Command {
        enum class Kind { Picture, Fill, Art, Clip, Unclip };
        explicit Command(Kind k) : kind(k) {}
        Kind kind;
        AtlasImage image;
        SDL_FPoint tl{}, tr{}, bl{};
        SDL_FRect rect{};
        SDL_Rect clip{};
        Color tint;
        const std::string* id = nullptr;
        Affine art;
        bool covers = false;  ///< opaque over the whole output: what came before is hidden
        bool pending = false;  ///< a sprite's picture still to be looked up (id, art, size)
        Vec2 size;             ///< pending: the picture's size in pixels
    };
    /// Looks up the pictures of the planned sprites from the top down,
    /// leaving out those under a later picture that covers the output.
    void resolvePictures(const ScreenMap& output);
    /// Whether a picture's opaque runs cover the whole output.
    bool opaqueOverOutput(const Command& c, const ScreenMap& output) const;
    void placePicture(Command& c, const AtlasImage& picture, Vec2 artMin, Vec2 artMax);
    std::vector<bool> clippedAt_;
    /// One frame; `layout` is the game's screen, `output` the same in the
    /// output's pixels.
    void drawFrame(Engine& engine, const ScreenMap& layout, const ScreenMap& output);
    void plan(Engine& engine, const ScreenMap& layout, const ScreenMap& output);
    /// The first command not hidden under a later opaque one that covers the output.
    std::size_t firstShown() const;
    bool viewportIsWholeOutput() const;
    void paint(std::size_t from, std::size_t to);
    /// Drawing into pixels: paints the commands from `first`, starting from
    /// a copy of the output kept from an earlier frame where the frame opens
    /// as that one did.
    void paintFromSnapshot(std::size_t first, bool clears, Color background);

    /// A picture or rectangle exactly as drawn (what a kept copy depends on).
    struct Key {
        const void* pixels = nullptr;
        SDL_Rect rect{};
        SDL_FPoint tl{}, tr{}, bl{};
        SDL_FRect fill{};
        Color tint;
        bool operator==(const Key& o) const;
    };
    std::vector<Key> keys_, lastKeys_;
    std::vector<double> areas_;
    /// How many keys each of the last frames had in common with the one before.
    std::array<std::size_t, 8> sameHistory_{};
    std::size_t historyAt_ = 0;
    std::vector<std::uint32_t> snapshot_;
    std::size_t snapshotLength_ = 0;  ///< keys the kept copy shows (0: none)
    long long snapshotGenerations_ = 0;
    /// Opens, changes or closes the clip of the interface's masks for the item.
    void setMask(const UiDrawItem& item, const Affine& w2p);
    SDL_Rect mask_{};
    bool masked_ = false;
    /// Adds a clip command (nullptr: no clip) and keeps the clip in force.
    void pushClip(const SDL_Rect* clip);
    SDL_Rect clipNow_{};
    bool clipping_ = false;
    void drawItem(const DrawItem& item, const Affine& w2p, const ScreenMap& screen);
    void drawImage(const Image& image, const SceneObject& object, const Affine& w2p, const ScreenMap& screen);
    void drawText(const Text& text, const SceneObject& object, const Affine& w2p, const ScreenMap& screen);
    /// Draws a sprite's unit box under `artToPixels` unless it is off screen.
    void drawArt(const std::string& id, const Affine& artToPixels, Color tint, const ScreenMap& screen);
    /// An atlas picture covering art box artMin..artMax under a.
    void drawPicture(const AtlasImage& picture, Vec2 artMin, Vec2 artMax, const Affine& a, Color tint);
    /// Whether the rectangle lo..hi under a covers the whole output.
    bool coversOutput(Vec2 lo, Vec2 hi, const Affine& a, const ScreenMap& screen) const;

    Painter* painter_;
    std::vector<Command> commands_;
    SpriteCache cache_;
    TextCache text_;
    DrawStats stats_;
    float unscaledTime_ = 0;
    float maxPicturePixels_ = 0;
    Affine layoutToOutput_;  ///< the game's screen pixels to the output's
};

}  // namespace pf::sdl
