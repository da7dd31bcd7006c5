/*
 * Looks up a sprite's recipe by id and runs it against a painter, through a canvas that forwards
 * each shape call unchanged. The recipe receives a box with its variant, the rectangle to fill and
 * the size of one pixel in art units, while the painter's transform decides where the shapes land.
 * Art that cannot stretch is fitted by changing that transform for the length of the call. An id
 * without a usable recipe gets the fallback.
 */
#include "platform/sdl/SpriteArt.h"

#include <vector>

#include "platform/sdl/Painter.h"

namespace pf::sdl {

namespace {

/// The recipes' canvas over the painter: each shape goes straight through.
class PainterCanvas final : public ArtCanvas {
public:
    explicit PainterCanvas(Painter& p) : p_(p) {}
    void polygon(std::span<const Vec2> points, Color color) override { p_.polygon(points, color); }
    void polygonShaded(std::span<const Vec2> points, std::span<const Color> colors) override {
        p_.polygonShaded(points, colors);
    }
    void circle(Vec2 center, float radius, Color color) override { p_.circle(center, radius, color); }
    void ellipse(Vec2 center, float rx, float ry, Color color) override { p_.ellipse(center, rx, ry, color); }
    void glow(Vec2 center, float radius, Color inner, Color outer) override { p_.glow(center, radius, inner, outer); }
    void ring(Vec2 center, float radius, float width, Color color) override { p_.ring(center, radius, width, color); }
    void pie(Vec2 center, float radius, float a0, float a1, Color color) override {
        p_.pie(center, radius, a0, a1, color);
    }
    void rect(Vec2 min, Vec2 max, Color color) override { p_.rect(min, max, color); }
    void roundedRect(Vec2 min, Vec2 max, float radius, Color color) override { p_.roundedRect(min, max, radius, color); }
    void roundedRectOutline(Vec2 min, Vec2 max, float radius, float width, Color color) override {
        p_.roundedRectOutline(min, max, radius, width, color);
    }
    void diamond(Vec2 center, float width, float height, Color color) override {
        p_.diamond(center, width, height, color);
    }
    void line(Vec2 a, Vec2 b, float width, Color color) override { p_.line(a, b, width, color); }
    void glowLine(Vec2 a, Vec2 b, float width, Color core, Color halo) override {
        p_.glowLine(a, b, width, core, halo);
    }
    // The new place nests in the current one: art is turned about its own origin first, then moved
    // by the offset. The whole earlier transform is saved, so popPlace restores it exactly instead
    // of undoing the steps.
    void pushPlace(Vec2 offset, float radians) override {
        kept_.push_back(p_.transform());
        p_.setTransform(p_.transform() * Affine::translate(offset.x, offset.y) * Affine::rotate(radians));
    }
    void popPlace() override {
        // A pop without a matching push changes nothing.
        if (kept_.empty()) return;
        p_.setTransform(kept_.back());
        kept_.pop_back();
    }

private:
    Painter& p_;
    std::vector<Affine> kept_;
};

void drawEntry(Painter& p, const SpriteArtEntry& e, const ArtBox& box) {
    PainterCanvas canvas(p);
    e.draw(canvas, box);
}

}  // namespace

std::span<const SpriteArtEntry> SpriteArt::entries() { return ArtRegistry::entries(); }

const SpriteArtEntry* SpriteArt::find(std::string_view id) { return ArtRegistry::find(id); }

Vec2 SpriteArt::worldSize(std::string_view id) { return ArtRegistry::worldSize(id); }

void SpriteArt::drawFallback(Painter& p) {
    p.roundedRect({-0.45f, -0.45f}, {0.45f, 0.45f}, 0.1f, {0.62f, 0.62f, 0.66f, 0.9f});
    p.line({-0.25f, -0.25f}, {0.25f, 0.25f}, 0.08f, {0.3f, 0.3f, 0.34f});
    p.line({-0.25f, 0.25f}, {0.25f, -0.25f}, 0.08f, {0.3f, 0.3f, 0.34f});
}

void SpriteArt::draw(Painter& p, std::string_view id) {
    const SpriteArtEntry* e = find(id);
    if (!e || !e->draw) {
        drawFallback(p);
        return;
    }
    ArtBox box;
    box.variant = e->variant;
    float s = p.transform().meanScale();
    // Art units per pixel, the inverse of the scale: at 50 pixels per unit, one pixel is 0.02. A
    // scale near zero cannot be divided by, so 0.01 is used.
    box.pixel = s > 1e-6f ? 1.0f / s : 0.01f;
    drawEntry(p, *e, box);
}

void SpriteArt::drawInBox(Painter& p, std::string_view id, Vec2 min, Vec2 max, float pixel) {
    const SpriteArtEntry* e = find(id);
    if (e && e->draw && e->stretchable) {
        ArtBox box{min, max, pixel, e->variant};
        drawEntry(p, *e, box);
        return;
    }
    Affine keep = p.transform();
    Vec2 c = (min + max) * 0.5f;
    // Maps the unit box onto the rectangle: for (0, 0) to (4, 2) the centre is (2, 1) and the
    // scale 4 by 2, so (-0.5, -0.5) lands on (0, 0).
    p.setTransform(keep * Affine::translate(c.x, c.y) * Affine::scale(max.x - min.x, max.y - min.y));
    // draw works out the pixel size from the scaled transform; the pixel argument serves only
    // stretchable art.
    if (e) draw(p, id);
    else drawFallback(p);
    p.setTransform(keep);
}

}  // namespace pf::sdl
