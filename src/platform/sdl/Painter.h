#pragma once
// Our own vector painter over SDL_Renderer: filled convex polygons, circles,
// rounded rectangles, diamonds and glowing lines, all as triangles through
// SDL_RenderGeometry, with a soft one-pixel edge so shapes do not look jagged.
// Shapes are given in "art" coordinates (y up) and mapped to pixels by the
// current transform; colours are multiplied by the current tint.
#include <SDL.h>

#include <span>
#include <vector>

#include "platform/Math.h"

namespace pf::sdl {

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

    /// A texture on the quad given by its four art-space corners
    /// (bottom-left, bottom-right, top-right, top-left).
    void texturedQuad(SDL_Texture* texture, const Vec2 corners[4], Color color, SDL_FRect uv = {0, 0, 1, 1});

    /// Sends the queued triangles to the renderer. Called before anything that
    /// draws around the painter (clip changes, presenting, reading pixels).
    void flush();
    /// Triangles sent so far (for measurements).
    long long trianglesDrawn() const { return triangles_; }
    /// Calls into the renderer that draw something, so far (for measurements).
    long long drawCalls() const { return drawCalls_; }
    /// Counts a draw made around the painter (a copy, a filled rectangle).
    void countDrawCall() { ++drawCalls_; }

private:
    SDL_Color toSdl(Color c) const;
    void pushPixelPolygon(const std::vector<SDL_FPoint>& px, const std::vector<SDL_Color>& cols);
    void addTri(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

    SDL_Renderer* renderer_;
    Affine xf_;
    Color tint_ = Color::white();
    Blend blend_ = Blend::Alpha;
    std::vector<SDL_Vertex> verts_;
    std::vector<SDL_FPoint> scratchPts_;
    long long triangles_ = 0;
    long long drawCalls_ = 0;
};

}  // namespace pf::sdl
