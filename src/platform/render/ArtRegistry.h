#pragma once
// The art the drawer can draw, by sprite id. The game registers its recipes
// here (src/scene/art); the window backend asks for a recipe by id and hands it
// a canvas of shapes, so the engine knows no recipe and the recipes know no
// renderer. Every recipe draws into the unit box -0.5..0.5 (y up) unless it is
// stretchable, in which case it draws into the given rectangle.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace pf {

/// The shapes a recipe draws with, in art units; the canvas maps them onto
/// the sprite's place.
class ArtCanvas {
public:
    virtual ~ArtCanvas() = default;
    virtual void polygon(std::span<const Vec2> points, Color color) = 0;
    /// A polygon with a colour per corner.
    virtual void polygonShaded(std::span<const Vec2> points, std::span<const Color> colors) = 0;
    virtual void circle(Vec2 center, float radius, Color color) = 0;
    virtual void ellipse(Vec2 center, float rx, float ry, Color color) = 0;
    /// A disc fading from `inner` at the centre to `outer` at the rim.
    virtual void glow(Vec2 center, float radius, Color inner, Color outer) = 0;
    virtual void ring(Vec2 center, float radius, float width, Color color) = 0;
    /// A pie slice between two angles in radians.
    virtual void pie(Vec2 center, float radius, float a0, float a1, Color color) = 0;
    virtual void rect(Vec2 min, Vec2 max, Color color) = 0;
    virtual void roundedRect(Vec2 min, Vec2 max, float radius, Color color) = 0;
    virtual void roundedRectOutline(Vec2 min, Vec2 max, float radius, float width, Color color) = 0;
    virtual void diamond(Vec2 center, float width, float height, Color color) = 0;
    virtual void line(Vec2 a, Vec2 b, float width, Color color) = 0;
    virtual void glowLine(Vec2 a, Vec2 b, float width, Color core, Color halo) = 0;
    /// What follows is drawn moved by `offset` and turned by `radians`, until popPlace().
    virtual void pushPlace(Vec2 offset, float radians) = 0;
    virtual void popPlace() = 0;
};

/// Where a recipe draws: the unit box for ordinary art; for stretchable
/// interface art the actual rectangle, with the size of a pixel in its units.
struct ArtBox {
    Vec2 min{-0.5f, -0.5f};
    Vec2 max{0.5f, 0.5f};
    float pixel = 0.01f;
    int variant = 0;
};

struct ArtEntry {
    std::string id;
    /// Size in world units when shown by a scene sprite at scale 1.
    Vec2 worldSize{1, 1};
    void (*draw)(ArtCanvas&, const ArtBox&) = nullptr;
    int variant = 0;
    /// True for art that stretches to any rectangle (frames, buttons): corners
    /// keep their size in pixels instead of the whole shape being scaled.
    bool stretchable = false;
};

/// The registered recipes. Registering an id again replaces its recipe.
class ArtRegistry {
public:
    static void add(std::vector<ArtEntry> entries);
    static std::span<const ArtEntry> entries();
    /// The entry for an id, or nullptr.
    static const ArtEntry* find(std::string_view id);
    /// Size of a sprite in world units (1 x 1 for unknown ids).
    static Vec2 worldSize(std::string_view id);
};

}  // namespace pf
