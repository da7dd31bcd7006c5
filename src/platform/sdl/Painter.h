#pragma once
// Our own vector painter over SDL_Renderer: filled convex polygons, circles,
// rounded rectangles, diamonds and glowing lines, all as triangles through
// SDL_RenderGeometry, with a soft one-pixel edge so shapes do not look jagged.
// Shapes are given in "art" coordinates (y up) and mapped to pixels by the
// current transform; colours are multiplied by the current tint.
//
// Triangles are queued and sent in one geometry call per run of the same
// texture, so pictures from one atlas page go out together. With the software
// renderer the painter can instead blend pictures straight into the output's
// pixels (drawIntoPixels), which is several times faster than the renderer's
// own tinted copies; shapes still go through the renderer, in order.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/Atlas.h"
#include "platform/sdl/PixelBlit.h"

namespace pf::sdl {

class PixelWorkers;

/// p' = [a b; c d] p + t
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    /// This after `inner`: first inner, then this.
    Affine operator*(const Affine& inner) const;
    static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotate(float radians);
    /// How much a unit length grows (for widths and edge feathering).
    float meanScale() const;
};

enum class Blend { Alpha, Add };

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    void setTransform(const Affine& artToPixels) { xf_ = artToPixels; }
    const Affine& transform() const { return xf_; }
    void setTint(Color c) { tint_ = c; }
    Color tint() const { return tint_; }
    void setBlend(Blend b);

    // ---- shapes (art coordinates) ----
    /// Convex polygon, either winding.
    void polygon(std::span<const Vec2> points, Color color);
    /// Convex polygon with a colour at each corner.
    void polygonShaded(std::span<const Vec2> points, std::span<const Color> colors);
    void circle(Vec2 center, float radius, Color color);
    void ellipse(Vec2 center, float rx, float ry, Color color);
    /// A disc fading from `inner` at the centre to `outer` at the rim.
    void glow(Vec2 center, float radius, Color inner, Color outer);
    void ring(Vec2 center, float radius, float width, Color color);
    /// Filled pie from angle a0 to a1 (radians, counter-clockwise from +x).
    void pie(Vec2 center, float radius, float a0, float a1, Color color);
    void rect(Vec2 min, Vec2 max, Color color);
    void roundedRect(Vec2 min, Vec2 max, float radius, Color color);
    void roundedRectOutline(Vec2 min, Vec2 max, float radius, float width, Color color);
    void diamond(Vec2 center, float width, float height, Color color);
    void line(Vec2 a, Vec2 b, float width, Color color);
    /// A bright core line inside a wider soft halo.
    void glowLine(Vec2 a, Vec2 b, float width, Color core, Color halo);

    // ---- pictures (pixel coordinates of the renderer's logical output) ----
    /// An atlas picture on the parallelogram with the picture's top-left,
    /// top-right and bottom-left corners at these points, tinted.
    void image(const AtlasImage& picture, SDL_FPoint topLeft, SDL_FPoint topRight, SDL_FPoint bottomLeft, Color tint);
    /// A solid rectangle (exact, hard edges), blended.
    void fillRect(const SDL_FRect& rect, Color color);
    /// A white block of an atlas page: solid rectangles drawn from it join
    /// the batch of the pictures around them.
    void setWhite(const AtlasImage& white) { white_ = white; }
    /// Limits drawing to the rectangle (nullptr: the whole output).
    void setClip(const SDL_Rect* rect);
    /// Fills the whole output with the colour.
    void clear(Color color);

    // ---- drawing into the software output's pixels ----
    /// Blends pictures straight into the window's surface (software renderer
    /// only). Returns whether the painter draws pixels from now on.
    bool drawIntoPixels(SDL_Window* window);
    /// The same for a surface the software renderer was made for.
    bool drawIntoPixels(SDL_Surface* surface);
    bool drawsPixels() const { return pixelMode_; }
    /// Threads that blend into pixels (1: only the drawing thread; 0: the
    /// machine's default, for frames with much to blend). The picture is the
    /// same either way.
    void setPixelThreads(int threads) { pixelThreads_ = std::max(0, threads); }
    /// Blends pictures pixel by pixel instead of by their opaque and clear
    /// runs (false; for checks and measurements). The picture is the same.
    void setUseSpans(bool use) { useSpans_ = use; }
    /// Once per frame, before drawing: picks up the output's size and scale.
    void beginFrame();
    /// Drawing pixels: copies the whole output as drawn so far, or puts such
    /// a copy back (false when the output's size changed since, or not
    /// drawing pixels).
    bool saveOutput(std::vector<std::uint32_t>& into);
    bool restoreOutput(const std::vector<std::uint32_t>& from);
    /// Pixels of the output (drawing pixels), else 0.
    long long outputPixels() const { return static_cast<long long>(target_.width) * target_.height; }

    /// Sends the queued triangles to the renderer (and, drawing pixels, lets
    /// the renderer finish). Called before anything that draws around the
    /// painter (presenting, reading pixels).
    void flush();
    /// Triangles sent so far (for measurements).
    long long trianglesDrawn() const { return triangles_; }
    /// Calls into the renderer that draw something, so far (for measurements).
    long long drawCalls() const { return drawCalls_; }
    /// Pictures and rectangles blended into pixels so far.
    long long pixelBlits() const { return pixelBlits_; }
    /// Of those, pictures that were resampled (rotated or not at their own size).
    long long resizedBlits() const { return resizedBlits_; }

private:
    SDL_Color toSdl(Color c) const;
    void pushPixelPolygon(const std::vector<SDL_FPoint>& px, const std::vector<SDL_Color>& cols);
    void addTri(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
    /// Makes the batch one of `texture`, sending what was queued for another.
    void useTexture(SDL_Texture* texture);
    void submit();
    /// Before writing pixels: everything queued before has reached them.
    void syncPixels();
    /// Blends the pictures and rectangles queued for the output's pixels.
    void runPixelJobs();
    SDL_FPoint toOutput(SDL_FPoint p) const { return {p.x * outScaleX_ + outOffsetX_, p.y * outScaleY_ + outOffsetY_}; }
    void updateClipPixels();

    SDL_Renderer* renderer_;
    bool softwareRenderer_ = false;
    Affine xf_;
    Color tint_ = Color::white();
    Blend blend_ = Blend::Alpha;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_FPoint> scratchPts_;
    AtlasImage white_;
    std::optional<SDL_Rect> clip_;
    long long triangles_ = 0;
    long long drawCalls_ = 0;
    long long pixelBlits_ = 0;
    long long resizedBlits_ = 0;
    // Drawing pixels.
    bool pixelMode_ = false;
    bool rendererPending_ = false;  ///< the renderer has work it has not done yet
    SDL_Window* pixelWindow_ = nullptr;
    SDL_Surface* pixelSurface_ = nullptr;
    PixelTarget target_;
    float outScaleX_ = 1, outScaleY_ = 1, outOffsetX_ = 0, outOffsetY_ = 0;
    SDL_Rect viewportPixels_{};  ///< the renderer's viewport in the output's pixels
    /// Pictures and rectangles for the output's pixels, blended together (on
    /// several threads) before the renderer draws anything after them.
    struct PixelJob {
        enum class Kind : std::uint8_t { Copy, Quad, Fill } kind;
        bool flipX = false, flipY = false;
        Tint tint;
        SDL_Rect clip{};
        int top = 0, bottom = 0;  ///< the rows it may change
        PixelSource source;
        int x = 0, y = 0;  ///< Copy: top-left; Fill: the rectangle is clip
        float tlx = 0, tly = 0, trx = 0, try_ = 0, blx = 0, bly = 0;  ///< Quad
    };
    void queue(PixelJob job);
    PixelWorkers& localWorkers();
    std::vector<PixelJob> jobs_;
    long long jobArea_ = 0;  ///< pixels the queued jobs cover, about
    int pixelThreads_ = 0;  ///< 0: the shared workers
    bool useSpans_ = true;
    std::unique_ptr<PixelWorkers> localWorkers_;
};

}  // namespace pf::sdl
