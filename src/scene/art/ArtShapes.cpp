// The rock shapes and the metal colours several screens' recipes share.
#include <cmath>

#include "game/state/Metals.h"
#include "scene/art/ArtShapes.h"

namespace art {

// The sheet's codes start at 1 while the index starts at 0, so index 0 looks up code 1. A code
// without a row gives the plain rock colour.
Color metalColour(int metal) {
    const MetalRow* row = metalByCode(metal + 1);
    if (!row) return kRock;
    return {row->colour.r, row->colour.g, row->colour.b};
}

// Walks nine points round an ellipse in steps of 40 degrees. The sine moves the radius between
// 0.39 and 0.49, so with scales up to 1 and the 0.03 drop the outline stays above -0.52; the same
// seed gives the same shape.
std::vector<Vec2> rockOutline(float sx, float sy, float seed) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 9; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / 9.0f + 0.2f;
        float r = 0.44f + 0.05f * std::sin(static_cast<float>(i) * 2.3f + seed);
        pts.push_back({std::cos(t) * r * sx, std::sin(t) * r * sy - 0.03f});
    }
    return pts;
}

void rockBody(pf::ArtCanvas& p, Color base, bool sparkle) {
    auto outline = rockOutline(1.0f, 0.9f, 0.0f);
    p.ellipse({0, -0.36f}, 0.42f, 0.09f, {0, 0, 0, 0.25f});  // shadow on the ground
    p.polygon(outline, shade(base, 0.72f));
    // lit upper facet
    auto top = rockOutline(0.82f, 0.7f, 1.3f);
    // Moves the smaller facet up and to the left, so the darker body shows as a shaded rim at the
    // lower right.
    for (auto& v : top) v = v + Vec2{-0.04f, 0.07f};
    p.polygon(top, base);
    Vec2 hl[4] = {{-0.22f, 0.12f}, {-0.05f, 0.26f}, {0.06f, 0.2f}, {-0.14f, 0.05f}};
    p.polygon(hl, shade(base, 1.25f));
    if (sparkle) {
        p.glow({0.12f, 0.12f}, 0.12f, alpha(Color::white(), 0.8f), alpha(Color::white(), 0));
        // Two diamonds with swapped extents cross at one point and form a four-pointed sparkle
        // over the glow.
        p.diamond({0.12f, 0.12f}, 0.05f, 0.16f, Color::white());
        p.diamond({0.12f, 0.12f}, 0.16f, 0.05f, Color::white());
    }
}

void brokenShards(pf::ArtCanvas& p, Color base) {
    p.ellipse({0, -0.36f}, 0.42f, 0.08f, {0, 0, 0, 0.2f});
    const Vec2 a[4] = {{-0.42f, -0.3f}, {-0.12f, -0.32f}, {-0.18f, 0.02f}, {-0.38f, -0.06f}};
    const Vec2 b[4] = {{-0.06f, -0.33f}, {0.3f, -0.3f}, {0.22f, -0.04f}, {0.0f, -0.08f}};
    const Vec2 c[3] = {{0.18f, -0.33f}, {0.44f, -0.28f}, {0.36f, -0.1f}};
    p.polygon(a, shade(base, 0.8f));
    p.polygon(b, base);
    p.polygon(c, shade(base, 0.65f));
    const Vec2 d[3] = {{-0.1f, 0.05f}, {0.05f, 0.02f}, {-0.03f, 0.16f}};
    p.polygon(d, shade(base, 1.1f));
}

// Turns pixels into box units and caps the result. In a box of 1 by 0.4 with a pixel of 0.01, 30
// px would be 0.3 but is cut to 0.2. The absolute values keep the cap positive if the corners are
// swapped.
float radiusFor(const ArtBox& b, float px) {
    float w = b.max.x - b.min.x, h = b.max.y - b.min.y;
    return std::min(px * b.pixel, std::min(std::fabs(w), std::fabs(h)) * 0.5f);
}

}  // namespace art
