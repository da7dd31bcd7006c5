// The run field's art: ground tiles, rocks and chests, pickaxes, the hammer, beams, dynamite, plasma balls, flowers, ore and bar icons, particles, the hand and the potions.
#include <cmath>
#include <initializer_list>
#include <string>

#include "scene/art/ArtShapes.h"

namespace art {

// The variant indexes kGrass directly, so it must be a valid index there. The slab is built from
// the sides up: dirt faces, grass lip, top face and then the tufts.
void drawTile(pf::ArtCanvas& p, const ArtBox& b) {
    Color g = kGrass[b.variant];
    // top face, then the two visible side faces of the slab
    Vec2 left[4] = {{-0.5f, 0.17f}, {0.0f, -0.16f}, {0.0f, -0.5f}, {-0.5f, -0.17f}};
    Vec2 right[4] = {{0.0f, -0.16f}, {0.5f, 0.17f}, {0.5f, -0.17f}, {0.0f, -0.5f}};
    // The left face is lighter than the right one, and the lips below follow the same rule, so
    // light seems to come from the left.
    p.polygon(left, shade(kDirt, 0.95f));
    p.polygon(right, shade(kDirt, 0.75f));
    // The lips are strips 0.08 high along the upper edge of the side faces, where the grass hangs
    // over the dirt.
    Vec2 lip[4] = {{-0.5f, 0.17f}, {0.0f, -0.16f}, {0.0f, -0.24f}, {-0.5f, 0.09f}};
    Vec2 lip2[4] = {{0.0f, -0.16f}, {0.5f, 0.17f}, {0.5f, 0.09f}, {0.0f, -0.24f}};
    p.polygon(lip, shade(g, 0.8f));
    p.polygon(lip2, shade(g, 0.65f));
    // With its centre at y = 0.17 and a size of 1 by 0.66, the top face has corners at (-0.5,
    // 0.17), (0.5, 0.17), (0, 0.5) and (0, -0.16). The last one is the corner where the side faces
    // meet, so these numbers must change together.
    p.diamond({0, 0.17f}, 1.0f, 0.66f, g);
    p.diamond({-0.08f, 0.22f}, 0.5f, 0.3f, shade(g, 1.08f));
    // a few blades of grass
    const Vec2 tufts[3] = {{-0.2f, 0.14f}, {0.15f, 0.26f}, {0.22f, 0.05f}};
    for (Vec2 t : tufts) {
        Vec2 blade[3] = {{t.x - 0.03f, t.y}, {t.x + 0.03f, t.y}, {t.x + 0.01f, t.y + 0.08f}};
        p.polygon(blade, shade(g, 1.25f));
    }
}

void drawRockPlain(pf::ArtCanvas& p, const ArtBox&) { rockBody(p, kRock, false); }
void drawRockPlainBroken(pf::ArtCanvas& p, const ArtBox&) { brokenShards(p, kRock); }

void drawRockFull(pf::ArtCanvas& p, const ArtBox& b) {
    Color m = metalColour(b.variant);
    rockBody(p, mix(kRock, m, 0.75f), true);
}

void drawRockChunk(pf::ArtCanvas& p, const ArtBox& b) {
    // Only the metal nuggets: this lies over the plain rock body.
    Color m = metalColour(b.variant);
    const Vec2 spots[3] = {{-0.17f, 0.05f}, {0.14f, 0.14f}, {0.06f, -0.14f}};
    const float sizes[3] = {0.11f, 0.08f, 0.09f};
    for (int i = 0; i < 3; ++i) {
        Vec2 c = spots[i];
        float s = sizes[i];
        // All offsets are multiples of s, so a nugget keeps its form at any size. For the first, c
        // = (-0.17, 0.05) and s = 0.11 put the first corner at (-0.28, 0.006). A dark body, a disc
        // of the plain metal and a small glint are stacked in that order.
        Vec2 nug[5] = {{c.x - s, c.y - s * 0.4f}, {c.x - s * 0.2f, c.y - s}, {c.x + s, c.y - s * 0.5f},
                       {c.x + s * 0.7f, c.y + s * 0.7f}, {c.x - s * 0.5f, c.y + s}};
        p.polygon(nug, shade(m, 0.75f));
        p.circle({c.x - s * 0.15f, c.y + s * 0.15f}, s * 0.55f, m);
        p.circle({c.x - s * 0.35f, c.y + s * 0.4f}, s * 0.18f, shade(m, 1.4f));
    }
}

void drawRockBroken(pf::ArtCanvas& p, const ArtBox& b) { brokenShards(p, mix(kRock, metalColour(b.variant), 0.6f)); }

// Draws the four looks of drawChest from one set of shapes. The lower box is common to them, the
// branch adds an open or a closed lid, and the two metal bands come last so that they run across
// box and lid in both states.
void chestBody(pf::ArtCanvas& p, Color wood, Color trim, bool open) {
    p.ellipse({0, -0.36f}, 0.42f, 0.08f, {0, 0, 0, 0.25f});
    p.roundedRect({-0.38f, -0.36f}, {0.38f, 0.06f}, 0.04f, wood);
    p.rect({-0.38f, -0.02f}, {0.38f, 0.04f}, shade(wood, 0.7f));
    if (open) {
        p.roundedRect({-0.34f, 0.02f}, {0.34f, 0.12f}, 0.02f, {0.1f, 0.07f, 0.05f});
        // The glow is centred on the lid's lower edge. The lid drawn after it covers the upper
        // half, so light seems to spill out from the front of the chest.
        p.glow({0, 0.08f}, 0.3f, alpha(kGoldTrim, 0.9f), alpha(kGoldTrim, 0));
        Vec2 lid[4] = {{-0.38f, 0.08f}, {0.38f, 0.08f}, {0.32f, 0.36f}, {-0.32f, 0.36f}};
        p.polygon(lid, shade(wood, 0.85f));
    } else {
        p.roundedRect({-0.38f, 0.04f}, {0.38f, 0.28f}, 0.1f, shade(wood, 1.12f));
        p.rect({-0.05f, -0.1f}, {0.05f, 0.1f}, trim);
        p.circle({0, 0.0f}, 0.035f, shade(trim, 0.5f));
    }
    p.rect({-0.32f, -0.36f}, {-0.26f, 0.26f}, trim);
    p.rect({0.26f, -0.36f}, {0.32f, 0.26f}, trim);
}

void drawChest(pf::ArtCanvas& p, const ArtBox& b) {
    // Bit 0 means golden and bit 1 open: 0 is a closed wooden chest, 1 a closed golden one, 2 an
    // open wooden one and 3 an open golden one.
    bool golden = b.variant & 1, open = b.variant & 2;
    if (golden) chestBody(p, {0.95f, 0.72f, 0.2f}, {1.0f, 0.95f, 0.7f}, open);
    else chestBody(p, kWood, {0.72f, 0.72f, 0.76f}, open);
    if (golden && !open) {
        // Two thin diamonds, one upright and one flat, cross at the same centre to make a
        // four-pointed twinkle.
        p.diamond({0.2f, 0.2f}, 0.05f, 0.15f, Color::white());
        p.diamond({0.2f, 0.2f}, 0.15f, 0.05f, Color::white());
    }
}

void drawPickaxe(pf::ArtCanvas& p, const ArtBox& b) {
    // variant = tier (0..13) + 14 * skin (0 the base look, 1 and 2 the skins)
    const int tier = b.variant % 14;
    // Variant 31, for example, gives tier 31 % 14 = 3 and skin 31 / 14 = 2.
    const int skin = b.variant / 14;
    Color head = kPickaxeHeads[tier];
    // A skin keeps 55% of the tier's head colour and adds 45% of its own tint, red for 1 and teal
    // for 2, so tiers can still be told apart within a skin. A red channel of 1 becomes 0.55 +
    // 0.387 = 0.937 under skin 1.
    if (skin == 1) head = {head.r * 0.55f + 0.45f * 0.86f, head.g * 0.55f + 0.45f * 0.22f, head.b * 0.55f + 0.45f * 0.3f, 1};
    if (skin == 2) head = {head.r * 0.55f + 0.45f * 0.2f, head.g * 0.55f + 0.45f * 0.78f, head.b * 0.55f + 0.45f * 0.74f, 1};
    // handle from bottom-left to the head at top-right
    p.line({-0.38f, -0.38f}, {0.22f, 0.22f}, 0.09f, shade(kWood, 0.8f));
    // The narrower light stroke over the wider dark one leaves a dark edge on both sides of the
    // handle.
    p.line({-0.36f, -0.36f}, {0.2f, 0.2f}, 0.05f, kWood);
    p.line({-0.38f, -0.38f}, {-0.26f, -0.26f}, 0.1f, tier >= 9 ? kGoldTrim : shade(kWood, 0.6f));
    // the head: a blade across the handle's end, bent back towards the grip
    Vec2 c{0.2f, 0.2f};
    // Two vectors of length 1 at right angles: one points up the handle, the other across it.
    // Factors applied to them are therefore plain distances in the box.
    const Vec2 along{0.7071f, 0.7071f}, across{-0.7071f, 0.7071f};
    const int n = 10;
    Vec2 outer[n + 1], inner[n + 1];
    for (int i = 0; i <= n; ++i) {
        // t runs from -1 at one tip through 0 at the handle to 1 at the other tip. The square of t
        // bends both tips back by 0.14, and the thickness falls from 0.087 in the middle to about
        // 0.031 at the tips.
        float t = static_cast<float>(i) / n * 2.0f - 1.0f;
        Vec2 q = c + across * (t * 0.4f) - along * (0.14f * t * t);
        float thick = 0.075f * (1.0f - std::fabs(t) * 0.75f) + 0.012f;
        outer[i] = q + along * thick;
        inner[i] = q - along * (thick * 0.7f);
    }
    // The curved head is cut into ten small quads instead of one polygon, since its outline bends
    // inwards. The eleven points on each edge keep i + 1 in range. The second half is darker,
    // which sets the two arms apart.
    for (int i = 0; i < n; ++i) {
        Vec2 quad[4] = {inner[i], outer[i], outer[i + 1], inner[i + 1]};
        p.polygon(quad, i < n / 2 ? head : shade(head, 0.82f));
    }
    // the bright edge
    for (int i = 0; i < n; ++i) p.line(outer[i], outer[i + 1], 0.02f, shade(head, 1.35f));
    p.circle(c, 0.05f, shade(head, 0.6f));
    // Ornaments grow with the tier: a stud from 4, white from 9 together with the gold cap on the
    // grip, and a glow from 10. So tier 9 has the white stud but no glow.
    if (tier >= 4) p.circle(c, 0.028f, tier >= 9 ? Color::white() : shade(head, 1.5f));
    if (tier >= 10) p.glow(c, 0.22f, alpha(head, 0.45f), alpha(head, 0));
}

void drawHammer(pf::ArtCanvas& p, const ArtBox&) {
    p.line({-0.34f, -0.38f}, {0.14f, 0.18f}, 0.09f, shade(kWood, 0.8f));
    p.line({-0.33f, -0.36f}, {0.13f, 0.17f}, 0.05f, kWood);
    // From here to popPlace the head is drawn around its own centre and turned by about -39.6
    // degrees. The handle climbs at about 49 degrees, so the head sits nearly square on it. The
    // push and pop must stay paired, or later shapes would be drawn in the turned place.
    p.pushPlace({0.16f, 0.2f}, -kPi / 4 + kPi * 0.03f);
    p.roundedRect({-0.25f, -0.11f}, {0.25f, 0.11f}, 0.04f, {0.55f, 0.57f, 0.62f});
    p.rect({-0.25f, 0.04f}, {0.25f, 0.11f}, {0.72f, 0.74f, 0.8f});
    p.rect({-0.27f, -0.12f}, {-0.2f, 0.12f}, {0.4f, 0.42f, 0.47f});
    p.rect({0.2f, -0.12f}, {0.27f, 0.12f}, {0.4f, 0.42f, 0.47f});
    p.popPlace();
}

void drawBeam(pf::ArtCanvas& p, const ArtBox&) {
    // A zigzag bolt from top to bottom of the box.
    const Vec2 pts[7] = {{0.0f, 0.5f}, {0.12f, 0.3f}, {-0.1f, 0.1f}, {0.14f, -0.08f},
                         {-0.08f, -0.26f}, {0.06f, -0.4f}, {0.0f, -0.5f}};
    Color core{0.95f, 0.97f, 1.0f}, halo{0.45f, 0.7f, 1.0f, 0.55f};
    // Seven points make six segments, and neighbours share a point so the bolt has no gaps. Both
    // ends lie at x = 0 on the box's edges.
    for (int i = 0; i < 6; ++i) p.glowLine(pts[i], pts[i + 1], 0.09f, core, halo);
}

void drawDynamite(pf::ArtCanvas& p, const ArtBox&) {
    p.ellipse({0, -0.36f}, 0.2f, 0.05f, {0, 0, 0, 0.25f});
    p.roundedRect({-0.13f, -0.36f}, {0.13f, 0.22f}, 0.05f, {0.85f, 0.2f, 0.18f});
    p.rect({-0.13f, -0.36f}, {-0.05f, 0.22f}, {0.95f, 0.35f, 0.3f, 0.6f});
    // The dark band follows the translucent highlight so that it crosses the whole stick,
    // highlight included.
    p.rect({-0.13f, -0.05f}, {0.13f, 0.03f}, {0.25f, 0.2f, 0.18f});
    p.line({0.0f, 0.22f}, {0.08f, 0.36f}, 0.03f, {0.3f, 0.28f, 0.25f});
    p.glow({0.09f, 0.38f}, 0.1f, {1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.5f, 0.1f, 0.0f});
}

void drawPlasmaBall(pf::ArtCanvas& p, const ArtBox&) {
    p.glow({0, 0}, 0.5f, {0.85f, 0.5f, 1.0f, 0.7f}, {0.5f, 0.2f, 1.0f, 0.0f});
    p.circle({0, 0}, 0.24f, {0.7f, 0.35f, 1.0f});
    p.circle({0, 0}, 0.17f, {0.92f, 0.75f, 1.0f});
    p.circle({-0.06f, 0.07f}, 0.06f, Color::white());
    p.ring({0, 0}, 0.33f, 0.025f, {0.8f, 0.6f, 1.0f, 0.6f});
}

void drawExplosion(pf::ArtCanvas& p, const ArtBox&) {
    p.glow({0, 0}, 0.5f, {1.0f, 0.9f, 0.5f, 0.95f}, {1.0f, 0.35f, 0.1f, 0.0f});
    for (int i = 0; i < 8; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 8.0f;
        Vec2 tip{0.46f * std::cos(a), 0.46f * std::sin(a)};
        // A spike's base corners lie 0.3 radians to either side of its tip's direction, at radius
        // 0.18. The disc of radius 0.2 drawn last hides them.
        Vec2 s1{0.18f * std::cos(a + 0.3f), 0.18f * std::sin(a + 0.3f)};
        Vec2 s2{0.18f * std::cos(a - 0.3f), 0.18f * std::sin(a - 0.3f)};
        Vec2 tri[3] = {s2, tip, s1};
        p.polygon(tri, {1.0f, 0.7f, 0.2f, 0.9f});
    }
    p.circle({0, 0}, 0.2f, {1.0f, 0.97f, 0.8f});
}

void drawFlower(pf::ArtCanvas& p, const ArtBox& b) {
    static const Color petals[4] = {{0.98f, 0.45f, 0.55f}, {0.98f, 0.86f, 0.3f}, {0.55f, 0.6f, 1.0f},
                                    {0.95f, 0.95f, 0.98f}};
    // The variant must be 0 to 3, as it indexes the four petal colours directly.
    Color pc = petals[b.variant];
    p.ellipse({0, -0.4f}, 0.16f, 0.04f, {0, 0, 0, 0.2f});
    p.line({0, -0.4f}, {0, 0.05f}, 0.04f, {0.25f, 0.55f, 0.25f});
    p.ellipse({0.09f, -0.18f}, 0.09f, 0.04f, {0.3f, 0.65f, 0.3f});
    // Even variants get five petals, odd ones six. They are spread evenly around (0, 0.12), and
    // the heart drawn afterwards covers the middle where they meet.
    int n = 5 + (b.variant % 2);
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n) + 0.3f;
        p.circle({0.12f * std::cos(a), 0.12f + 0.12f * std::sin(a)}, 0.085f, pc);
    }
    // Variant 1 has yellow petals, so its heart is brown; the usual yellow one would hardly stand
    // out.
    p.circle({0, 0.12f}, 0.07f, b.variant == 1 ? Color{0.7f, 0.4f, 0.15f} : Color{1.0f, 0.82f, 0.25f});
}

void drawCampfire(pf::ArtCanvas& p, const ArtBox&) {
    p.glow({0, -0.05f}, 0.45f, {1.0f, 0.6f, 0.2f, 0.35f}, {1.0f, 0.4f, 0.1f, 0.0f});
    p.ellipse({0, -0.36f}, 0.34f, 0.07f, {0, 0, 0, 0.3f});
    for (int i = 0; i < 7; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 7.0f;
        // The seven stones follow a ring 0.28 wide and 0.07 high, a circle seen at a low angle.
        // Logs and flames come later and stand in front of them.
        p.ellipse({0.28f * std::cos(a), -0.33f + 0.07f * std::sin(a)}, 0.07f, 0.05f, {0.5f, 0.5f, 0.52f});
    }
    p.line({-0.26f, -0.36f}, {0.22f, -0.2f}, 0.08f, kWood);
    p.line({0.26f, -0.36f}, {-0.22f, -0.2f}, 0.08f, shade(kWood, 0.8f));
    Vec2 outer[5] = {{-0.2f, -0.28f}, {0.2f, -0.28f}, {0.16f, 0.0f}, {0.0f, 0.36f}, {-0.16f, 0.02f}};
    Vec2 inner[5] = {{-0.11f, -0.28f}, {0.11f, -0.28f}, {0.09f, -0.1f}, {0.0f, 0.12f}, {-0.09f, -0.08f}};
    p.polygon(outer, {1.0f, 0.45f, 0.12f});
    p.polygon(inner, {1.0f, 0.85f, 0.3f});
}

void drawOre(pf::ArtCanvas& p, const ArtBox& b) {
    Color m = metalColour(b.variant);
    Vec2 nug[6] = {{-0.4f, -0.1f}, {-0.15f, -0.38f}, {0.3f, -0.3f}, {0.42f, 0.05f}, {0.15f, 0.38f}, {-0.3f, 0.28f}};
    p.polygon(nug, shade(m, 0.7f));
    Vec2 top[5] = {{-0.3f, -0.02f}, {-0.08f, -0.22f}, {0.25f, -0.12f}, {0.2f, 0.25f}, {-0.2f, 0.22f}};
    // The lighter face lies inside the dark outline, leaving an uneven dark rim that reads as the
    // nugget's sides.
    p.polygon(top, m);
    p.circle({-0.1f, 0.1f}, 0.08f, shade(m, 1.45f));
}

void drawIcon(pf::ArtCanvas& p, const ArtBox& b) {
    // A bar of the metal, seen slightly from above.
    Color m = metalColour(b.variant);
    Vec2 front[4] = {{-0.42f, -0.3f}, {0.42f, -0.3f}, {0.32f, 0.02f}, {-0.32f, 0.02f}};
    Vec2 top[4] = {{-0.32f, 0.02f}, {0.32f, 0.02f}, {0.24f, 0.2f}, {-0.24f, 0.2f}};
    // The faces meet along y = 0.02, and the shading factors match those in drawMineBars, so bars
    // look alike on both screens.
    p.polygon(front, shade(m, 0.78f));
    p.polygon(top, shade(m, 1.15f));
    p.line({-0.2f, 0.11f}, {0.05f, 0.11f}, 0.03f, alpha(Color::white(), 0.7f));
}

void drawTransition(pf::ArtCanvas& p, const ArtBox&) {
    p.circle({0, 0}, 0.5f, {0.06f, 0.06f, 0.09f});
}

void drawSpark(pf::ArtCanvas& p, const ArtBox&) {
    p.glow({0, 0}, 0.5f, Color::white(), alpha(Color::white(), 0));
    p.circle({0, 0}, 0.16f, Color::white());
}
void drawDust(pf::ArtCanvas& p, const ArtBox&) { p.circle({0, 0}, 0.45f, {1, 1, 1, 0.8f}); }
void drawStar(pf::ArtCanvas& p, const ArtBox&) {
    Vec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / 10.0f;
        float r = i % 2 ? 0.2f : 0.5f;
        pts[i] = {r * std::cos(a), r * std::sin(a)};
    }
    p.polygon(pts, Color::white());
}

void drawCursor(pf::ArtCanvas& p, const ArtBox&) {
    // The arrow's tip is exactly the top-left corner of the box, and the white shape inside leaves
    // a dark border.
    Vec2 arrow[3] = {{-0.5f, 0.5f}, {-0.5f, -0.25f}, {0.1f, 0.0f}};
    Vec2 inner[3] = {{-0.44f, 0.36f}, {-0.44f, -0.14f}, {-0.02f, 0.03f}};
    p.polygon(arrow, {0.1f, 0.1f, 0.12f});
    p.polygon(inner, Color::white());
}


// Draws a faint fill with a stronger rim. Zero sides means a circle; otherwise the corners are
// spread evenly on a circle of radius 0.5, the first one at the angle given by rotation.
void outlineShape(pf::ArtCanvas& p, int sides, float rotation, bool gold) {
    Color c = gold ? Color{1.0f, 0.82f, 0.3f, 0.9f} : Color{1, 1, 1, 0.75f};
    Color fill = gold ? Color{1.0f, 0.8f, 0.3f, 0.14f} : Color{1, 1, 1, 0.08f};
    if (sides == 0) {
        p.circle({0, 0}, 0.5f, fill);
        p.ring({0, 0}, 0.47f, 0.05f, c);
        return;
    }
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i) {
        float a = rotation + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        pts.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    p.polygon(pts, fill);
    // Scaling by 0.95 puts the corners at 0.475, so half the stroke width, 0.025, brings the rim
    // back to 0.5. The remainder joins the last corner to the first.
    for (int i = 0; i < sides; ++i) p.line(pts[static_cast<std::size_t>(i)] * 0.95f, pts[static_cast<std::size_t>((i + 1) % sides)] * 0.95f, 0.05f, c);
    // Dots with half the stroke's width as their radius round off the joints between the sides.
    for (Vec2 v : pts) p.circle(v * 0.95f, 0.025f, c);
}

void drawHandArea(pf::ArtCanvas& p, const ArtBox& b) {
    // variant: shape * 2 + gold; shapes circle, square, hexagon
    int shape = b.variant / 2;
    bool gold = b.variant % 2;
    if (shape == 0) outlineShape(p, 0, 0, gold);
    else if (shape == 1) outlineShape(p, 4, kPi / 4, gold);
    else outlineShape(p, 6, 0, gold);
}

void drawHandCursor(pf::ArtCanvas& p, const ArtBox& b) {
    Color skin = b.variant ? Color{1.0f, 0.8f, 0.28f} : Color{0.98f, 0.86f, 0.74f};
    Color edge = shade(skin, 0.7f);
    p.roundedRect({-0.3f, -0.42f}, {0.26f, 0.08f}, 0.14f, edge);
    p.roundedRect({-0.27f, -0.39f}, {0.23f, 0.05f}, 0.12f, skin);
    const float xs[4] = {-0.22f, -0.09f, 0.04f, 0.17f};
    const float tops[4] = {0.22f, 0.34f, 0.3f, 0.18f};
    for (int i = 0; i < 4; ++i) {
        // Fingers are 0.12 wide and 0.13 apart, so a thin gap stays between them. They start at y
        // = -0.05, below the palm's upper edge at 0.08, and so grow out of it.
        p.roundedRect({xs[i] - 0.06f, -0.05f}, {xs[i] + 0.06f, tops[i]}, 0.06f, edge);
        p.roundedRect({xs[i] - 0.04f, -0.03f}, {xs[i] + 0.04f, tops[i] - 0.02f}, 0.04f, skin);
    }
    p.line({-0.28f, -0.2f}, {-0.42f, 0.0f}, 0.12f, edge);
    p.line({-0.28f, -0.2f}, {-0.41f, -0.01f}, 0.08f, skin);
}

void drawCircleShot(pf::ArtCanvas& p, const ArtBox&) {
    p.glow({0, 0}, 0.5f, {1.0f, 0.95f, 0.7f, 0.8f}, {1.0f, 0.7f, 0.2f, 0.0f});
    p.circle({0, 0}, 0.2f, {1.0f, 0.97f, 0.85f});
}

void drawArtifactMarker(pf::ArtCanvas& p, const ArtBox&) {
    p.glow({0, 0}, 0.5f, {1.0f, 0.85f, 0.3f, 0.5f}, {1.0f, 0.85f, 0.3f, 0.0f});
    p.line({-0.25f, -0.25f}, {0.25f, 0.25f}, 0.12f, {0.85f, 0.2f, 0.15f});
    p.line({-0.25f, 0.25f}, {0.25f, -0.25f}, 0.12f, {0.85f, 0.2f, 0.15f});
}

void drawPotion(pf::ArtCanvas& p, const ArtBox& b) {
    static const Color liquids[4] = {{0.95f, 0.8f, 0.2f}, {0.35f, 0.9f, 0.4f}, {0.4f, 0.6f, 1.0f}, {0.95f, 0.35f, 0.8f}};
    // The variant must be 0 to 3, one for each liquid.
    Color liquid = liquids[b.variant];
    p.circle({0, -0.12f}, 0.3f, {0.85f, 0.9f, 0.95f, 0.5f});
    p.rect({-0.08f, 0.12f}, {0.08f, 0.34f}, {0.85f, 0.9f, 0.95f, 0.55f});
    // Angles from pi to 2 pi cover the lower half, so the flask is filled to its middle. The
    // radius of 0.27 against 0.3 leaves a rim of glass, and the flat ellipse laid on the cut edge
    // makes the liquid's surface.
    p.pie({0, -0.12f}, 0.27f, kPi, 2 * kPi, liquid);
    p.ellipse({0, -0.12f}, 0.27f, 0.06f, shade(liquid, 1.2f));
    p.roundedRect({-0.1f, 0.32f}, {0.1f, 0.42f}, 0.03f, kWood);
    p.circle({-0.1f, -0.02f}, 0.05f, alpha(Color::white(), 0.7f));
}

void drawBanner(pf::ArtCanvas& p, const ArtBox& b) {
    float r = radiusFor(b, 12);
    float h = b.max.y - b.min.y;
    // The tails are 60% of the height but at most 40 pixels: 30 for a banner 50 pixels high, 40
    // for one of 100.
    float tail = std::min(h * 0.6f, 40 * b.pixel);
    Vec2 lt[3] = {{b.min.x, b.min.y + h * 0.2f}, {b.min.x + tail, b.min.y + h * 0.5f}, {b.min.x, b.max.y - h * 0.2f}};
    Vec2 rt[3] = {{b.max.x, b.min.y + h * 0.2f}, {b.max.x, b.max.y - h * 0.2f}, {b.max.x - tail, b.min.y + h * 0.5f}};
    p.polygon(lt, shade(kGoldTrim, 0.7f));
    p.polygon(rt, shade(kGoldTrim, 0.7f));
    // The body starts 0.6 of a tail in from either side and is drawn over the triangles, so their
    // inner points are tucked beneath it and just the outer parts show.
    Vec2 mn{b.min.x + tail * 0.6f, b.min.y}, mx{b.max.x - tail * 0.6f, b.max.y};
    p.roundedRect(mn, mx, r, kPanel);
    p.roundedRectOutline(mn, mx, r, 3 * b.pixel, kGoldTrim);
}

}  // namespace art
