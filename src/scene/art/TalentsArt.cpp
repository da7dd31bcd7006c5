// The talents screen: the twenty talent icons, cards, covers and hints.
#include <cmath>
#include <initializer_list>
#include <string>

#include "scene/art/ArtShapes.h"

namespace art {

// ---- the talents screen ----

// Each talent's icon: a coloured medallion with a shape of its own (polygons of 3 to 7
// corners, star or ring) in one of five colours, so no two of the 20 look alike.
void drawTalentIcon(pf::ArtCanvas& p, const ArtBox& b) {
    static const Color kHues[5] = {{0.85f, 0.3f, 0.3f, 1}, {0.3f, 0.65f, 0.9f, 1}, {0.35f, 0.8f, 0.4f, 1},
                                   {0.9f, 0.7f, 0.25f, 1}, {0.7f, 0.4f, 0.9f, 1}};
    // Must not be negative: the remainder would then be negative too and index before the start of
    // kHues.
    const int n = b.variant;  // 0..19
    const Color hue = kHues[n % 5];
    p.circle({0, 0}, 0.48f, shade(hue, 0.45f));
    p.circle({0, 0}, 0.42f, shade(hue, 0.8f));
    // Variants 0 to 4 get 3 corners, 5 to 9 get 4, 10 to 14 get 5 and 15 to 19 get 6. Each such
    // group of five runs once through the hues, so a corner count and a hue together name one
    // icon.
    const int corners = 3 + (n / 5) % 4;
    const bool star = n >= 10;
    // The remainder above caps corners at 6, so a star fills at most 12 of these points.
    Vec2 pts[14];
    const int count = star ? corners * 2 : corners;
    for (int i = 0; i < count; ++i) {
        // Starts at a quarter turn so the first corner points straight up; variant 12 has 5
        // corners and so 10 points, 36 degrees apart.
        const float a = 1.5707964f + 6.2831855f * static_cast<float>(i) / static_cast<float>(count);
        const float r = star && (i % 2) ? 0.13f : 0.3f;
        pts[i] = {r * std::cos(a), r * std::sin(a)};
    }
    p.polygon(std::span<const Vec2>(pts, static_cast<std::size_t>(count)), shade(hue, 1.35f));
    if (n % 2) p.ring({0, 0}, 0.36f, 0.03f, alpha(Color::white(), 0.7f));
}

void drawTalentCard(pf::ArtCanvas& p, const ArtBox& b) {
    const float r = radiusFor(b, 16);
    p.roundedRect(b.min, b.max, r, {0.2f, 0.15f, 0.28f, 1});
    p.roundedRectOutline(b.min, b.max, r, 3 * b.pixel, kGoldTrim);
}

void drawTalentCover(pf::ArtCanvas& p, const ArtBox& b) {
    const float r = radiusFor(b, 16);
    p.roundedRect(b.min, b.max, r, {0.32f, 0.18f, 0.45f, 1});
    p.roundedRectOutline(b.min, b.max, r, 3 * b.pixel, alpha(kGoldTrim, 0.8f));
    const Vec2 c{(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
    // Both extents follow the width alone, so a taller cover keeps the same diamond: a box 100
    // wide gives 30 and 42.
    const float w = (b.max.x - b.min.x) * 0.3f;
    p.diamond(c, w, w * 1.4f, alpha(kGoldTrim, 0.6f));
}

void drawTalentPoint(pf::ArtCanvas& p, const ArtBox&) {
    Vec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        const float a = 1.5707964f + 6.2831855f * static_cast<float>(i) / 10.0f;
        const float r = (i % 2) ? 0.2f : 0.48f;
        pts[i] = {r * std::cos(a), r * std::sin(a)};
    }
    p.polygon(pts, Color::white());
}

void drawTalentInfo(pf::ArtCanvas& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, {0.3f, 0.5f, 0.85f, 1});
    p.circle({0, 0.22f}, 0.07f, Color::white());
    // The stem ends at y 0.1 and the dot's lower edge is at 0.15, which leaves a gap between them.
    p.roundedRect({-0.06f, -0.32f}, {0.06f, 0.1f}, 0.04f, Color::white());
}

void drawTalentClose(pf::ArtCanvas& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, {0.75f, 0.22f, 0.2f, 1});
    p.line({-0.22f, -0.22f}, {0.22f, 0.22f}, 0.1f, Color::white());
    p.line({-0.22f, 0.22f}, {0.22f, -0.22f}, 0.1f, Color::white());
}

void drawHintCircle(pf::ArtCanvas& p, const ArtBox&) { p.ring({0, 0}, 0.42f, 0.08f, Color::white()); }

void drawSign(pf::ArtCanvas& p, const ArtBox& b) {
    // A wooden board on a post.
    const Vec2 c{(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
    // Drawn before the board, which starts a fifth of the way up and so covers the post's upper
    // part; only the lowest fifth of it stays in view.
    p.rect({c.x - 0.03f * (b.max.x - b.min.x), b.min.y}, {c.x + 0.03f * (b.max.x - b.min.x), c.y}, {0.4f, 0.26f, 0.12f, 1});
    const float r = radiusFor(b, 8);
    p.roundedRect({b.min.x, b.min.y + (b.max.y - b.min.y) * 0.2f}, b.max, r, {0.76f, 0.58f, 0.34f, 1});
    p.roundedRectOutline({b.min.x, b.min.y + (b.max.y - b.min.y) * 0.2f}, b.max, r, 3 * b.pixel, {0.45f, 0.3f, 0.14f, 1});
}

}  // namespace art
