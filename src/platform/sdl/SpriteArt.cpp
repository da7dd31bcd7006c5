#include "platform/sdl/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/sdl/Painter.h"

namespace pf::sdl {

namespace {

constexpr float kPi = 3.14159265358979f;

Color shade(Color c, float f) { return {clamp01(c.r * f), clamp01(c.g * f), clamp01(c.b * f), c.a}; }
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// ---------------------------------------------------------------- palettes

// The metals' names come from their list (game/state/Metals.h); a colour per metal.
const Color kMetalColors[] = {
    {1.00f, 0.80f, 0.22f}, {0.88f, 0.50f, 0.27f}, {0.76f, 0.79f, 0.84f}, {0.28f, 0.48f, 0.96f},
    {0.46f, 0.93f, 0.32f}, {0.72f, 0.38f, 0.95f}, {0.30f, 0.88f, 0.86f}, {0.93f, 0.24f, 0.40f},
};
static_assert(std::size(kMetalColors) == SpriteArt::kMetalCount);
const Color kRock{0.50f, 0.47f, 0.45f};
const Color kWood{0.55f, 0.36f, 0.20f};
const Color kGrass[2] = {{0.42f, 0.72f, 0.33f}, {0.33f, 0.62f, 0.29f}};
const Color kDirt{0.47f, 0.33f, 0.22f};
// Opaque: a frame over a busy screen (the tree, the field) keeps its text readable.
const Color kPanel{0.16f, 0.17f, 0.22f, 1};
const Color kGoldTrim{0.96f, 0.78f, 0.30f};

// Pickaxe heads by tier 1..14: wood, stone, then the metals, then a few finer ones.
const Color kPickaxeHeads[14] = {
    {0.66f, 0.47f, 0.28f}, {0.58f, 0.58f, 0.60f}, {0.88f, 0.50f, 0.27f}, {0.76f, 0.79f, 0.84f},
    {1.00f, 0.80f, 0.22f}, {0.28f, 0.48f, 0.96f}, {0.46f, 0.93f, 0.32f}, {0.72f, 0.38f, 0.95f},
    {0.30f, 0.88f, 0.86f}, {0.93f, 0.24f, 0.40f}, {0.20f, 0.80f, 0.50f}, {0.22f, 0.18f, 0.30f},
    {0.75f, 0.92f, 1.00f}, {1.00f, 0.55f, 0.85f},
};

// A rock outline: a lumpy convex octagon, the same for every rock so they read as one family.
std::vector<Vec2> rockOutline(float sx, float sy, float seed) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 9; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / 9.0f + 0.2f;
        float r = 0.44f + 0.05f * std::sin(static_cast<float>(i) * 2.3f + seed);
        pts.push_back({std::cos(t) * r * sx, std::sin(t) * r * sy - 0.03f});
    }
    return pts;
}

void rockBody(Painter& p, Color base, bool sparkle) {
    auto outline = rockOutline(1.0f, 0.9f, 0.0f);
    p.ellipse({0, -0.36f}, 0.42f, 0.09f, {0, 0, 0, 0.25f});  // shadow on the ground
    p.polygon(outline, shade(base, 0.72f));
    // lit upper facet
    auto top = rockOutline(0.82f, 0.7f, 1.3f);
    for (auto& v : top) v = v + Vec2{-0.04f, 0.07f};
    p.polygon(top, base);
    Vec2 hl[4] = {{-0.22f, 0.12f}, {-0.05f, 0.26f}, {0.06f, 0.2f}, {-0.14f, 0.05f}};
    p.polygon(hl, shade(base, 1.25f));
    if (sparkle) {
        p.glow({0.12f, 0.12f}, 0.12f, alpha(Color::white(), 0.8f), alpha(Color::white(), 0));
        p.diamond({0.12f, 0.12f}, 0.05f, 0.16f, Color::white());
        p.diamond({0.12f, 0.12f}, 0.16f, 0.05f, Color::white());
    }
}

void brokenShards(Painter& p, Color base) {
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

// ---------------------------------------------------------------- recipes

void drawTile(Painter& p, const ArtBox& b) {
    Color g = kGrass[b.variant];
    // top face, then the two visible side faces of the slab
    Vec2 left[4] = {{-0.5f, 0.17f}, {0.0f, -0.16f}, {0.0f, -0.5f}, {-0.5f, -0.17f}};
    Vec2 right[4] = {{0.0f, -0.16f}, {0.5f, 0.17f}, {0.5f, -0.17f}, {0.0f, -0.5f}};
    p.polygon(left, shade(kDirt, 0.95f));
    p.polygon(right, shade(kDirt, 0.75f));
    Vec2 lip[4] = {{-0.5f, 0.17f}, {0.0f, -0.16f}, {0.0f, -0.24f}, {-0.5f, 0.09f}};
    Vec2 lip2[4] = {{0.0f, -0.16f}, {0.5f, 0.17f}, {0.5f, 0.09f}, {0.0f, -0.24f}};
    p.polygon(lip, shade(g, 0.8f));
    p.polygon(lip2, shade(g, 0.65f));
    p.diamond({0, 0.17f}, 1.0f, 0.66f, g);
    p.diamond({-0.08f, 0.22f}, 0.5f, 0.3f, shade(g, 1.08f));
    // a few blades of grass
    const Vec2 tufts[3] = {{-0.2f, 0.14f}, {0.15f, 0.26f}, {0.22f, 0.05f}};
    for (Vec2 t : tufts) {
        Vec2 blade[3] = {{t.x - 0.03f, t.y}, {t.x + 0.03f, t.y}, {t.x + 0.01f, t.y + 0.08f}};
        p.polygon(blade, shade(g, 1.25f));
    }
}

void drawRockPlain(Painter& p, const ArtBox&) { rockBody(p, kRock, false); }
void drawRockPlainBroken(Painter& p, const ArtBox&) { brokenShards(p, kRock); }

void drawRockFull(Painter& p, const ArtBox& b) {
    Color m = kMetalColors[b.variant];
    rockBody(p, mix(kRock, m, 0.75f), true);
}

void drawRockChunk(Painter& p, const ArtBox& b) {
    // Only the metal nuggets: this lies over the plain rock body.
    Color m = kMetalColors[b.variant];
    const Vec2 spots[3] = {{-0.17f, 0.05f}, {0.14f, 0.14f}, {0.06f, -0.14f}};
    const float sizes[3] = {0.11f, 0.08f, 0.09f};
    for (int i = 0; i < 3; ++i) {
        Vec2 c = spots[i];
        float s = sizes[i];
        Vec2 nug[5] = {{c.x - s, c.y - s * 0.4f}, {c.x - s * 0.2f, c.y - s}, {c.x + s, c.y - s * 0.5f},
                       {c.x + s * 0.7f, c.y + s * 0.7f}, {c.x - s * 0.5f, c.y + s}};
        p.polygon(nug, shade(m, 0.75f));
        p.circle({c.x - s * 0.15f, c.y + s * 0.15f}, s * 0.55f, m);
        p.circle({c.x - s * 0.35f, c.y + s * 0.4f}, s * 0.18f, shade(m, 1.4f));
    }
}

void drawRockBroken(Painter& p, const ArtBox& b) { brokenShards(p, mix(kRock, kMetalColors[b.variant], 0.6f)); }

void chestBody(Painter& p, Color wood, Color trim, bool open) {
    p.ellipse({0, -0.36f}, 0.42f, 0.08f, {0, 0, 0, 0.25f});
    p.roundedRect({-0.38f, -0.36f}, {0.38f, 0.06f}, 0.04f, wood);
    p.rect({-0.38f, -0.02f}, {0.38f, 0.04f}, shade(wood, 0.7f));
    if (open) {
        p.roundedRect({-0.34f, 0.02f}, {0.34f, 0.12f}, 0.02f, {0.1f, 0.07f, 0.05f});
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

void drawChest(Painter& p, const ArtBox& b) {
    bool golden = b.variant & 1, open = b.variant & 2;
    if (golden) chestBody(p, {0.95f, 0.72f, 0.2f}, {1.0f, 0.95f, 0.7f}, open);
    else chestBody(p, kWood, {0.72f, 0.72f, 0.76f}, open);
    if (golden && !open) {
        p.diamond({0.2f, 0.2f}, 0.05f, 0.15f, Color::white());
        p.diamond({0.2f, 0.2f}, 0.15f, 0.05f, Color::white());
    }
}

void drawPickaxe(Painter& p, const ArtBox& b) {
    // variant = tier (0..13) + 14 * skin (0 the base look, 1 and 2 the skins)
    const int tier = b.variant % 14;
    const int skin = b.variant / 14;
    Color head = kPickaxeHeads[tier];
    if (skin == 1) head = {head.r * 0.55f + 0.45f * 0.86f, head.g * 0.55f + 0.45f * 0.22f, head.b * 0.55f + 0.45f * 0.3f, 1};
    if (skin == 2) head = {head.r * 0.55f + 0.45f * 0.2f, head.g * 0.55f + 0.45f * 0.78f, head.b * 0.55f + 0.45f * 0.74f, 1};
    // handle from bottom-left to the head at top-right
    p.line({-0.38f, -0.38f}, {0.22f, 0.22f}, 0.09f, shade(kWood, 0.8f));
    p.line({-0.36f, -0.36f}, {0.2f, 0.2f}, 0.05f, kWood);
    p.line({-0.38f, -0.38f}, {-0.26f, -0.26f}, 0.1f, tier >= 9 ? kGoldTrim : shade(kWood, 0.6f));
    // the head: a blade across the handle's end, bent back towards the grip
    Vec2 c{0.2f, 0.2f};
    const Vec2 along{0.7071f, 0.7071f}, across{-0.7071f, 0.7071f};
    const int n = 10;
    Vec2 outer[n + 1], inner[n + 1];
    for (int i = 0; i <= n; ++i) {
        float t = static_cast<float>(i) / n * 2.0f - 1.0f;
        Vec2 q = c + across * (t * 0.4f) - along * (0.14f * t * t);
        float thick = 0.075f * (1.0f - std::fabs(t) * 0.75f) + 0.012f;
        outer[i] = q + along * thick;
        inner[i] = q - along * (thick * 0.7f);
    }
    for (int i = 0; i < n; ++i) {
        Vec2 quad[4] = {inner[i], outer[i], outer[i + 1], inner[i + 1]};
        p.polygon(quad, i < n / 2 ? head : shade(head, 0.82f));
    }
    // the bright edge
    for (int i = 0; i < n; ++i) p.line(outer[i], outer[i + 1], 0.02f, shade(head, 1.35f));
    p.circle(c, 0.05f, shade(head, 0.6f));
    if (tier >= 4) p.circle(c, 0.028f, tier >= 9 ? Color::white() : shade(head, 1.5f));
    if (tier >= 10) p.glow(c, 0.22f, alpha(head, 0.45f), alpha(head, 0));
}

void drawHammer(Painter& p, const ArtBox&) {
    p.line({-0.34f, -0.38f}, {0.14f, 0.18f}, 0.09f, shade(kWood, 0.8f));
    p.line({-0.33f, -0.36f}, {0.13f, 0.17f}, 0.05f, kWood);
    Affine keep = p.transform();
    p.setTransform(keep * Affine::translate(0.16f, 0.2f) * Affine::rotate(-kPi / 4 + kPi * 0.03f));
    p.roundedRect({-0.25f, -0.11f}, {0.25f, 0.11f}, 0.04f, {0.55f, 0.57f, 0.62f});
    p.rect({-0.25f, 0.04f}, {0.25f, 0.11f}, {0.72f, 0.74f, 0.8f});
    p.rect({-0.27f, -0.12f}, {-0.2f, 0.12f}, {0.4f, 0.42f, 0.47f});
    p.rect({0.2f, -0.12f}, {0.27f, 0.12f}, {0.4f, 0.42f, 0.47f});
    p.setTransform(keep);
}

void drawBeam(Painter& p, const ArtBox&) {
    // A zigzag bolt from top to bottom of the box.
    const Vec2 pts[7] = {{0.0f, 0.5f}, {0.12f, 0.3f}, {-0.1f, 0.1f}, {0.14f, -0.08f},
                         {-0.08f, -0.26f}, {0.06f, -0.4f}, {0.0f, -0.5f}};
    Color core{0.95f, 0.97f, 1.0f}, halo{0.45f, 0.7f, 1.0f, 0.55f};
    for (int i = 0; i < 6; ++i) p.glowLine(pts[i], pts[i + 1], 0.09f, core, halo);
}

void drawDynamite(Painter& p, const ArtBox&) {
    p.ellipse({0, -0.36f}, 0.2f, 0.05f, {0, 0, 0, 0.25f});
    p.roundedRect({-0.13f, -0.36f}, {0.13f, 0.22f}, 0.05f, {0.85f, 0.2f, 0.18f});
    p.rect({-0.13f, -0.36f}, {-0.05f, 0.22f}, {0.95f, 0.35f, 0.3f, 0.6f});
    p.rect({-0.13f, -0.05f}, {0.13f, 0.03f}, {0.25f, 0.2f, 0.18f});
    p.line({0.0f, 0.22f}, {0.08f, 0.36f}, 0.03f, {0.3f, 0.28f, 0.25f});
    p.glow({0.09f, 0.38f}, 0.1f, {1.0f, 0.95f, 0.6f, 1.0f}, {1.0f, 0.5f, 0.1f, 0.0f});
}

void drawPlasmaBall(Painter& p, const ArtBox&) {
    p.glow({0, 0}, 0.5f, {0.85f, 0.5f, 1.0f, 0.7f}, {0.5f, 0.2f, 1.0f, 0.0f});
    p.circle({0, 0}, 0.24f, {0.7f, 0.35f, 1.0f});
    p.circle({0, 0}, 0.17f, {0.92f, 0.75f, 1.0f});
    p.circle({-0.06f, 0.07f}, 0.06f, Color::white());
    p.ring({0, 0}, 0.33f, 0.025f, {0.8f, 0.6f, 1.0f, 0.6f});
}

void drawExplosion(Painter& p, const ArtBox&) {
    p.glow({0, 0}, 0.5f, {1.0f, 0.9f, 0.5f, 0.95f}, {1.0f, 0.35f, 0.1f, 0.0f});
    for (int i = 0; i < 8; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 8.0f;
        Vec2 tip{0.46f * std::cos(a), 0.46f * std::sin(a)};
        Vec2 s1{0.18f * std::cos(a + 0.3f), 0.18f * std::sin(a + 0.3f)};
        Vec2 s2{0.18f * std::cos(a - 0.3f), 0.18f * std::sin(a - 0.3f)};
        Vec2 tri[3] = {s2, tip, s1};
        p.polygon(tri, {1.0f, 0.7f, 0.2f, 0.9f});
    }
    p.circle({0, 0}, 0.2f, {1.0f, 0.97f, 0.8f});
}

void drawFlower(Painter& p, const ArtBox& b) {
    static const Color petals[4] = {{0.98f, 0.45f, 0.55f}, {0.98f, 0.86f, 0.3f}, {0.55f, 0.6f, 1.0f},
                                    {0.95f, 0.95f, 0.98f}};
    Color pc = petals[b.variant];
    p.ellipse({0, -0.4f}, 0.16f, 0.04f, {0, 0, 0, 0.2f});
    p.line({0, -0.4f}, {0, 0.05f}, 0.04f, {0.25f, 0.55f, 0.25f});
    p.ellipse({0.09f, -0.18f}, 0.09f, 0.04f, {0.3f, 0.65f, 0.3f});
    int n = 5 + (b.variant % 2);
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n) + 0.3f;
        p.circle({0.12f * std::cos(a), 0.12f + 0.12f * std::sin(a)}, 0.085f, pc);
    }
    p.circle({0, 0.12f}, 0.07f, b.variant == 1 ? Color{0.7f, 0.4f, 0.15f} : Color{1.0f, 0.82f, 0.25f});
}

void drawCampfire(Painter& p, const ArtBox&) {
    p.glow({0, -0.05f}, 0.45f, {1.0f, 0.6f, 0.2f, 0.35f}, {1.0f, 0.4f, 0.1f, 0.0f});
    p.ellipse({0, -0.36f}, 0.34f, 0.07f, {0, 0, 0, 0.3f});
    for (int i = 0; i < 7; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 7.0f;
        p.ellipse({0.28f * std::cos(a), -0.33f + 0.07f * std::sin(a)}, 0.07f, 0.05f, {0.5f, 0.5f, 0.52f});
    }
    p.line({-0.26f, -0.36f}, {0.22f, -0.2f}, 0.08f, kWood);
    p.line({0.26f, -0.36f}, {-0.22f, -0.2f}, 0.08f, shade(kWood, 0.8f));
    Vec2 outer[5] = {{-0.2f, -0.28f}, {0.2f, -0.28f}, {0.16f, 0.0f}, {0.0f, 0.36f}, {-0.16f, 0.02f}};
    Vec2 inner[5] = {{-0.11f, -0.28f}, {0.11f, -0.28f}, {0.09f, -0.1f}, {0.0f, 0.12f}, {-0.09f, -0.08f}};
    p.polygon(outer, {1.0f, 0.45f, 0.12f});
    p.polygon(inner, {1.0f, 0.85f, 0.3f});
}

void drawOre(Painter& p, const ArtBox& b) {
    Color m = kMetalColors[b.variant];
    Vec2 nug[6] = {{-0.4f, -0.1f}, {-0.15f, -0.38f}, {0.3f, -0.3f}, {0.42f, 0.05f}, {0.15f, 0.38f}, {-0.3f, 0.28f}};
    p.polygon(nug, shade(m, 0.7f));
    Vec2 top[5] = {{-0.3f, -0.02f}, {-0.08f, -0.22f}, {0.25f, -0.12f}, {0.2f, 0.25f}, {-0.2f, 0.22f}};
    p.polygon(top, m);
    p.circle({-0.1f, 0.1f}, 0.08f, shade(m, 1.45f));
}

void drawIcon(Painter& p, const ArtBox& b) {
    // A bar of the metal, seen slightly from above.
    Color m = kMetalColors[b.variant];
    Vec2 front[4] = {{-0.42f, -0.3f}, {0.42f, -0.3f}, {0.32f, 0.02f}, {-0.32f, 0.02f}};
    Vec2 top[4] = {{-0.32f, 0.02f}, {0.32f, 0.02f}, {0.24f, 0.2f}, {-0.24f, 0.2f}};
    p.polygon(front, shade(m, 0.78f));
    p.polygon(top, shade(m, 1.15f));
    p.line({-0.2f, 0.11f}, {0.05f, 0.11f}, 0.03f, alpha(Color::white(), 0.7f));
}

// ---- interface art (stretchable: radii in pixels) ----

void drawUiWhite(Painter& p, const ArtBox& b) { p.rect(b.min, b.max, Color::white()); }
void drawUiCircle(Painter& p, const ArtBox&) { p.circle({0, 0}, 0.5f, Color::white()); }

float radiusFor(const ArtBox& b, float px) {
    float w = b.max.x - b.min.x, h = b.max.y - b.min.y;
    return std::min(px * b.pixel, std::min(std::fabs(w), std::fabs(h)) * 0.5f);
}

void drawUiFrame(Painter& p, const ArtBox& b) {
    float r = radiusFor(b, 14);
    float e = 3 * b.pixel;
    p.roundedRect(b.min + Vec2{0, -e}, b.max + Vec2{0, -e}, r, {0, 0, 0, 0.35f});
    p.roundedRect(b.min, b.max, r, kPanel);
    p.roundedRectOutline(b.min, b.max, r, 2.5f * b.pixel, alpha(kGoldTrim, 0.85f));
}

// A frame's rim alone, to ring a button without covering its face.
void drawUiOutline(Painter& p, const ArtBox& b) {
    p.roundedRectOutline(b.min, b.max, radiusFor(b, 14), 3 * b.pixel, Color::white());
}

void drawUiPanel(Painter& p, const ArtBox& b) {
    p.roundedRect(b.min, b.max, radiusFor(b, 10), Color::white());
}

void buttonShape(Painter& p, const ArtBox& b, Color face) {
    float r = radiusFor(b, 10);
    float e = 4 * b.pixel;
    p.roundedRect(b.min, b.max, r, shade(face, 0.6f));
    p.roundedRect(b.min + Vec2{0, e}, b.max, r, face);
    float hy = b.max.y - (b.max.y - b.min.y) * 0.35f;
    p.roundedRect({b.min.x + e, hy}, {b.max.x - e, b.max.y - e * 0.6f}, std::max(0.0f, r - e),
                  alpha(Color::white(), 0.16f));
}

void drawUiButton(Painter& p, const ArtBox& b) { buttonShape(p, b, {0.93f, 0.93f, 0.95f}); }
void drawUiButtonSelected(Painter& p, const ArtBox& b) { buttonShape(p, b, {1.0f, 0.82f, 0.3f}); }

void drawUiTooltip(Painter& p, const ArtBox& b) {
    float r = radiusFor(b, 8);
    p.roundedRect(b.min, b.max, r, {0.08f, 0.08f, 0.11f, 1});
    p.roundedRectOutline(b.min, b.max, r, 1.5f * b.pixel, {0.8f, 0.8f, 0.88f, 0.6f});
}

void drawUiBar(Painter& p, const ArtBox& b) {
    float r = radiusFor(b, 6);
    p.roundedRect(b.min, b.max, r, Color::white());
    float hy = b.max.y - (b.max.y - b.min.y) * 0.4f;
    p.roundedRect({b.min.x, hy}, b.max, r, alpha(Color::white(), 0.25f));
}

void drawTransition(Painter& p, const ArtBox&) {
    p.circle({0, 0}, 0.5f, {0.06f, 0.06f, 0.09f});
}

void drawSpark(Painter& p, const ArtBox&) {
    p.glow({0, 0}, 0.5f, Color::white(), alpha(Color::white(), 0));
    p.circle({0, 0}, 0.16f, Color::white());
}
void drawDust(Painter& p, const ArtBox&) { p.circle({0, 0}, 0.45f, {1, 1, 1, 0.8f}); }
void drawStar(Painter& p, const ArtBox&) {
    Vec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / 10.0f;
        float r = i % 2 ? 0.2f : 0.5f;
        pts[i] = {r * std::cos(a), r * std::sin(a)};
    }
    p.polygon(pts, Color::white());
}

void drawCursor(Painter& p, const ArtBox&) {
    Vec2 arrow[3] = {{-0.5f, 0.5f}, {-0.5f, -0.25f}, {0.1f, 0.0f}};
    Vec2 inner[3] = {{-0.44f, 0.36f}, {-0.44f, -0.14f}, {-0.02f, 0.03f}};
    p.polygon(arrow, {0.1f, 0.1f, 0.12f});
    p.polygon(inner, Color::white());
}


void outlineShape(Painter& p, int sides, float rotation, bool gold) {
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
    for (int i = 0; i < sides; ++i) p.line(pts[static_cast<std::size_t>(i)] * 0.95f, pts[static_cast<std::size_t>((i + 1) % sides)] * 0.95f, 0.05f, c);
    for (Vec2 v : pts) p.circle(v * 0.95f, 0.025f, c);
}

void drawHandArea(Painter& p, const ArtBox& b) {
    // variant: shape * 2 + gold; shapes circle, square, hexagon
    int shape = b.variant / 2;
    bool gold = b.variant % 2;
    if (shape == 0) outlineShape(p, 0, 0, gold);
    else if (shape == 1) outlineShape(p, 4, kPi / 4, gold);
    else outlineShape(p, 6, 0, gold);
}

void drawHandCursor(Painter& p, const ArtBox& b) {
    Color skin = b.variant ? Color{1.0f, 0.8f, 0.28f} : Color{0.98f, 0.86f, 0.74f};
    Color edge = shade(skin, 0.7f);
    p.roundedRect({-0.3f, -0.42f}, {0.26f, 0.08f}, 0.14f, edge);
    p.roundedRect({-0.27f, -0.39f}, {0.23f, 0.05f}, 0.12f, skin);
    const float xs[4] = {-0.22f, -0.09f, 0.04f, 0.17f};
    const float tops[4] = {0.22f, 0.34f, 0.3f, 0.18f};
    for (int i = 0; i < 4; ++i) {
        p.roundedRect({xs[i] - 0.06f, -0.05f}, {xs[i] + 0.06f, tops[i]}, 0.06f, edge);
        p.roundedRect({xs[i] - 0.04f, -0.03f}, {xs[i] + 0.04f, tops[i] - 0.02f}, 0.04f, skin);
    }
    p.line({-0.28f, -0.2f}, {-0.42f, 0.0f}, 0.12f, edge);
    p.line({-0.28f, -0.2f}, {-0.41f, -0.01f}, 0.08f, skin);
}

void drawCircleShot(Painter& p, const ArtBox&) {
    p.glow({0, 0}, 0.5f, {1.0f, 0.95f, 0.7f, 0.8f}, {1.0f, 0.7f, 0.2f, 0.0f});
    p.circle({0, 0}, 0.2f, {1.0f, 0.97f, 0.85f});
}

void drawArtifactMarker(Painter& p, const ArtBox&) {
    p.glow({0, 0}, 0.5f, {1.0f, 0.85f, 0.3f, 0.5f}, {1.0f, 0.85f, 0.3f, 0.0f});
    p.line({-0.25f, -0.25f}, {0.25f, 0.25f}, 0.12f, {0.85f, 0.2f, 0.15f});
    p.line({-0.25f, 0.25f}, {0.25f, -0.25f}, 0.12f, {0.85f, 0.2f, 0.15f});
}

void drawPotion(Painter& p, const ArtBox& b) {
    static const Color liquids[4] = {{0.95f, 0.8f, 0.2f}, {0.35f, 0.9f, 0.4f}, {0.4f, 0.6f, 1.0f}, {0.95f, 0.35f, 0.8f}};
    Color liquid = liquids[b.variant];
    p.circle({0, -0.12f}, 0.3f, {0.85f, 0.9f, 0.95f, 0.5f});
    p.rect({-0.08f, 0.12f}, {0.08f, 0.34f}, {0.85f, 0.9f, 0.95f, 0.55f});
    p.pie({0, -0.12f}, 0.27f, kPi, 2 * kPi, liquid);
    p.ellipse({0, -0.12f}, 0.27f, 0.06f, shade(liquid, 1.2f));
    p.roundedRect({-0.1f, 0.32f}, {0.1f, 0.42f}, 0.03f, kWood);
    p.circle({-0.1f, -0.02f}, 0.05f, alpha(Color::white(), 0.7f));
}

void drawBanner(Painter& p, const ArtBox& b) {
    float r = radiusFor(b, 12);
    float h = b.max.y - b.min.y;
    float tail = std::min(h * 0.6f, 40 * b.pixel);
    Vec2 lt[3] = {{b.min.x, b.min.y + h * 0.2f}, {b.min.x + tail, b.min.y + h * 0.5f}, {b.min.x, b.max.y - h * 0.2f}};
    Vec2 rt[3] = {{b.max.x, b.min.y + h * 0.2f}, {b.max.x, b.max.y - h * 0.2f}, {b.max.x - tail, b.min.y + h * 0.5f}};
    p.polygon(lt, shade(kGoldTrim, 0.7f));
    p.polygon(rt, shade(kGoldTrim, 0.7f));
    Vec2 mn{b.min.x + tail * 0.6f, b.min.y}, mx{b.max.x - tail * 0.6f, b.max.y};
    p.roundedRect(mn, mx, r, kPanel);
    p.roundedRectOutline(mn, mx, r, 3 * b.pixel, kGoldTrim);
}

// ---------------------------------------------------------------- language flags
// Simplified flags in a unit box (x and y from -0.5 to 0.5, y up), one variant
// per language in the game's order. The box is drawn 3:2, so round shapes
// are squeezed along x by kFlagAspect to stay round.
constexpr float kFlagAspect = 2.0f / 3.0f;

// Half of a disc between two angles (radians), round on the drawn flag.
void flagHalfDisc(Painter& p, Vec2 c, float r, float a0, Color col) {
    Vec2 pts[17];
    for (int i = 0; i <= 16; ++i) {
        float a = a0 + kPi * static_cast<float>(i) / 16.0f;
        pts[i] = {c.x + std::cos(a) * r * kFlagAspect, c.y + std::sin(a) * r};
    }
    p.polygon(pts, col);
}

void bandsAcross(Painter& p, std::initializer_list<Color> bands) {
    float h = 1.0f / static_cast<float>(bands.size());
    float top = 0.5f;
    for (Color c : bands) {
        p.rect({-0.5f, top - h}, {0.5f, top}, c);
        top -= h;
    }
}

void bandsDown(Painter& p, std::initializer_list<Color> bands) {
    float w = 1.0f / static_cast<float>(bands.size());
    float left = -0.5f;
    for (Color c : bands) {
        p.rect({left, -0.5f}, {left + w, 0.5f}, c);
        left += w;
    }
}

void star(Painter& p, Vec2 c, float r, float turn, Color col) {
    Vec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        float a = kPi / 2 + turn + static_cast<float>(i) * kPi / 5;
        float rr = i % 2 == 0 ? r : r * 0.4f;
        pts[i] = {c.x + std::cos(a) * rr * kFlagAspect, c.y + std::sin(a) * rr};
    }
    // A star is not convex: draw it as five points around a centre.
    for (int i = 0; i < 10; i += 2) {
        Vec2 tri[3] = {pts[i], pts[(i + 1) % 10], pts[(i + 9) % 10]};
        p.polygon(tri, col);
    }
    Vec2 core[5] = {pts[1], pts[3], pts[5], pts[7], pts[9]};
    p.polygon(core, col);
}

void drawFlag(Painter& p, const ArtBox& b) {
    const Color white{0.97f, 0.97f, 0.97f}, red{0.82f, 0.13f, 0.17f}, blue{0.0f, 0.22f, 0.58f};
    const Color green{0.0f, 0.55f, 0.27f}, yellow{1.0f, 0.8f, 0.0f}, black{0.08f, 0.08f, 0.08f};
    switch (b.variant) {
    case 0:  // English: a blue field with the crosses
        p.rect({-0.5f, -0.5f}, {0.5f, 0.5f}, {0.0f, 0.14f, 0.49f});
        p.line({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.16f, white);
        p.line({-0.5f, 0.5f}, {0.5f, -0.5f}, 0.16f, white);
        p.line({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.06f, red);
        p.line({-0.5f, 0.5f}, {0.5f, -0.5f}, 0.06f, red);
        p.rect({-0.5f, -0.12f}, {0.5f, 0.12f}, white);
        p.rect({-0.1f, -0.5f}, {0.1f, 0.5f}, white);
        p.rect({-0.5f, -0.07f}, {0.5f, 0.07f}, red);
        p.rect({-0.06f, -0.5f}, {0.06f, 0.5f}, red);
        break;
    case 1: bandsDown(p, {blue, white, red}); break;
    case 2: bandsDown(p, {green, white, red}); break;
    case 3: bandsAcross(p, {black, red, yellow}); break;
    case 4: bandsAcross(p, {red, yellow, yellow, red}); break;
    case 5:
        p.rect({-0.5f, -0.5f}, {0.5f, 0.5f}, white);
        p.ellipse({0, 0}, 0.3f * kFlagAspect, 0.3f, {0.74f, 0.0f, 0.18f});
        break;
    case 6:
        p.rect({-0.5f, -0.5f}, {0.5f, 0.5f}, white);
        flagHalfDisc(p, {0, 0}, 0.26f, 0.0f, {0.8f, 0.1f, 0.2f});
        flagHalfDisc(p, {0, 0}, 0.26f, kPi, {0.0f, 0.2f, 0.6f});
        for (Vec2 c : {Vec2{-0.34f, 0.3f}, Vec2{0.34f, 0.3f}, Vec2{-0.34f, -0.3f}, Vec2{0.34f, -0.3f}})
            p.rect({c.x - 0.06f, c.y - 0.08f}, {c.x + 0.06f, c.y + 0.08f}, black);
        break;
    case 7: bandsAcross(p, {white, red}); break;
    case 8:
        p.rect({-0.5f, -0.5f}, {-0.1f, 0.5f}, {0.0f, 0.4f, 0.0f});
        p.rect({-0.1f, -0.5f}, {0.5f, 0.5f}, {0.85f, 0.0f, 0.0f});
        p.ellipse({-0.1f, 0}, 0.2f * kFlagAspect, 0.2f, yellow);
        p.ellipse({-0.1f, 0}, 0.12f * kFlagAspect, 0.12f, red);
        break;
    case 9: bandsAcross(p, {white, {0.0f, 0.22f, 0.65f}, red}); break;
    case 10:
        p.rect({-0.5f, -0.5f}, {0.5f, 0.5f}, {0.87f, 0.16f, 0.06f});
        star(p, {-0.3f, 0.22f}, 0.15f, 0, yellow);
        for (Vec2 c : {Vec2{-0.13f, 0.38f}, Vec2{-0.06f, 0.28f}, Vec2{-0.06f, 0.14f}, Vec2{-0.13f, 0.04f}})
            star(p, c, 0.05f, 0.4f, yellow);
        break;
    default: break;
    }
}

void drawBackgroundDark(Painter& p, const ArtBox& b) {
    Vec2 pts[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
    Color low{0.05f, 0.05f, 0.08f, 0.92f}, high{0.11f, 0.1f, 0.16f, 0.92f};
    Color cols[4] = {low, low, high, high};
    p.polygonShaded(pts, cols);
}

// ---- the hub, the start screen and the settings ----

void drawHubBackdrop(Painter& p, const ArtBox& b) {
    // Lighter at the top, under the tint of the screen.
    Vec2 pts[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
    Color cols[4] = {shade(Color::white(), 0.55f), shade(Color::white(), 0.55f), Color::white(), Color::white()};
    p.polygonShaded(pts, cols);
}

void drawHubOverlay(Painter& p, const ArtBox& b) {
    // A faint lattice of isometric tiles, the field's motif, fading out to the edges.
    float w = b.max.x - b.min.x, h = b.max.y - b.min.y;
    float step = std::min(180 * b.pixel, std::min(w, h) * 0.25f);
    if (step <= 0) return;
    for (float y = b.min.y + step * 0.5f; y < b.max.y; y += step * 0.5f)
        for (float x = b.min.x + step * 0.5f; x < b.max.x; x += step) {
            float dx = (x - (b.min.x + w * 0.5f)) / (w * 0.5f), dy = (y - (b.min.y + h * 0.5f)) / (h * 0.5f);
            float fade = clamp01(1.0f - (dx * dx + dy * dy) * 0.7f);
            float offset = (static_cast<int>((y - b.min.y) / (step * 0.5f)) % 2) ? step * 0.5f : 0.0f;
            if (x + offset > b.max.x) continue;
            if (x + offset + step * 0.46f > b.max.x || y + step * 0.23f > b.max.y) continue;
            p.diamond({x + offset, y}, step * 0.92f, step * 0.46f, alpha(Color::white(), 0.05f * fade));
        }
}

void drawStartBackdrop(Painter& p, const ArtBox& b) {
    Vec2 pts[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
    Color cols[4] = {{0.10f, 0.08f, 0.07f}, {0.10f, 0.08f, 0.07f}, {0.20f, 0.16f, 0.26f}, {0.20f, 0.16f, 0.26f}};
    p.polygonShaded(pts, cols);
    // A row of rocks along the bottom, in the metals' colours.
    float w = b.max.x - b.min.x;
    for (int i = 0; i < 12; ++i) {
        float x = b.min.x + w * (static_cast<float>(i) + 0.5f) / 12.0f;
        float r = std::min((60.0f + 25.0f * static_cast<float>((i * 7) % 3)) * b.pixel, (b.max.y - b.min.y) * 0.15f);
        p.ellipse({x, b.min.y + r * 0.5f}, r, r * 0.7f, shade(kRock, 0.7f));
        p.circle({x - r * 0.25f, b.min.y + r * 0.7f}, r * 0.18f, alpha(kMetalColors[i % SpriteArt::kMetalCount], 0.9f));
    }
}

void drawEmblem(Painter& p, const ArtBox&) {
    // Two crossed pickaxes over a gold-veined rock.
    p.glow({0, -0.05f}, 0.5f, alpha(kGoldTrim, 0.35f), alpha(kGoldTrim, 0));
    Vec2 rock[8] = {{-0.3f, -0.35f}, {0.3f, -0.35f}, {0.4f, -0.1f}, {0.3f, 0.12f},
                    {0.05f, 0.2f},  {-0.25f, 0.14f}, {-0.4f, -0.08f}, {-0.38f, -0.28f}};
    p.polygon(rock, kRock);
    p.line({-0.18f, -0.2f}, {0.05f, 0.05f}, 0.04f, kMetalColors[0]);
    p.line({0.05f, 0.05f}, {0.2f, -0.12f}, 0.035f, kMetalColors[0]);
    for (int side = -1; side <= 1; side += 2) {
        float sx = static_cast<float>(side);
        p.line({-0.35f * sx, -0.45f}, {0.3f * sx, 0.38f}, 0.05f, kWood);
        Vec2 head[4] = {{0.05f * sx, 0.45f}, {0.45f * sx, 0.28f}, {0.42f * sx, 0.22f}, {0.1f * sx, 0.36f}};
        p.polygon(head, shade(kMetalColors[2], 1.05f));
    }
}

void drawMark(Painter& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, {0.9f, 0.2f, 0.2f});
    p.roundedRect({-0.07f, -0.08f}, {0.07f, 0.32f}, 0.05f, Color::white());
    p.circle({0, -0.24f}, 0.08f, Color::white());
}

void drawClose(Painter& p, const ArtBox&) {
    p.line({-0.32f, -0.32f}, {0.32f, 0.32f}, 0.13f, {0.25f, 0.22f, 0.26f});
    p.line({-0.32f, 0.32f}, {0.32f, -0.32f}, 0.13f, {0.25f, 0.22f, 0.26f});
}

void drawCheck(Painter& p, const ArtBox&) {
    p.line({-0.35f, 0.0f}, {-0.1f, -0.3f}, 0.14f, {0.2f, 0.6f, 0.25f});
    p.line({-0.1f, -0.3f}, {0.38f, 0.35f}, 0.14f, {0.2f, 0.6f, 0.25f});
}

void drawGear(Painter& p, const ArtBox&) {
    const Color c{0.3f, 0.28f, 0.32f};
    for (int i = 0; i < 8; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 8.0f;
        p.line({0.2f * std::cos(a), 0.2f * std::sin(a)}, {0.45f * std::cos(a), 0.45f * std::sin(a)}, 0.16f, c);
    }
    p.circle({0, 0}, 0.32f, c);
    p.circle({0, 0}, 0.13f, {0.93f, 0.93f, 0.95f});
}

void drawStats(Painter& p, const ArtBox&) {
    const float heights[3] = {0.35f, 0.6f, 0.85f};
    for (int i = 0; i < 3; ++i) {
        float x = -0.3f + 0.3f * static_cast<float>(i);
        p.rect({x - 0.1f, -0.42f}, {x + 0.1f, -0.42f + heights[i]}, kMetalColors[i * 3 % SpriteArt::kMetalCount]);
    }
}

void drawSpeaker(Painter& p, const ArtBox&) {
    Vec2 cone[4] = {{-0.4f, -0.15f}, {-0.15f, -0.15f}, {0.1f, -0.4f}, {0.1f, 0.4f}};
    Vec2 top[3] = {{-0.15f, 0.15f}, {0.1f, 0.4f}, {-0.4f, 0.15f}};
    p.polygon(cone, Color::white());
    p.polygon(top, Color::white());
    p.rect({-0.4f, -0.15f}, {-0.15f, 0.15f}, Color::white());
    p.ring({0.1f, 0}, 0.22f, 0.06f, alpha(Color::white(), 0.8f));
    p.ring({0.1f, 0}, 0.38f, 0.06f, alpha(Color::white(), 0.5f));
}

void drawMusic(Painter& p, const ArtBox&) {
    p.ellipse({-0.2f, -0.3f}, 0.14f, 0.11f, Color::white());
    p.ellipse({0.25f, -0.2f}, 0.14f, 0.11f, Color::white());
    p.line({-0.08f, -0.3f}, {-0.08f, 0.38f}, 0.06f, Color::white());
    p.line({0.37f, -0.2f}, {0.37f, 0.45f}, 0.06f, Color::white());
    p.line({-0.08f, 0.38f}, {0.37f, 0.45f}, 0.1f, Color::white());
}

void drawLink(Painter& p, const ArtBox& b) {
    // variant: 0 video (a play sign), 1 community (two speech bubbles), 2 store (a bag).
    const Color c{0.3f, 0.28f, 0.32f};
    if (b.variant == 0) {
        p.roundedRect({-0.42f, -0.3f}, {0.42f, 0.3f}, 0.12f, {0.85f, 0.25f, 0.25f});
        Vec2 play[3] = {{-0.1f, -0.15f}, {0.18f, 0}, {-0.1f, 0.15f}};
        p.polygon(play, Color::white());
    } else if (b.variant == 1) {
        p.ellipse({-0.1f, 0.08f}, 0.3f, 0.22f, c);
        p.ellipse({0.15f, -0.12f}, 0.26f, 0.19f, shade(c, 1.6f));
    } else {
        p.roundedRect({-0.32f, -0.4f}, {0.32f, 0.18f}, 0.06f, c);
        p.ring({0, 0.18f}, 0.16f, 0.06f, c);
    }
}

void drawHandPointer(Painter& p, const ArtBox&) {
    // A pointing hand, fingertip at the top-left where the hotspot is.
    const Color skin{0.98f, 0.88f, 0.76f}, edge{0.35f, 0.25f, 0.2f};
    p.roundedRect({-0.36f, -0.5f}, {0.22f, 0.0f}, 0.14f, edge);
    p.roundedRect({-0.32f, -0.46f}, {0.18f, -0.04f}, 0.12f, skin);
    p.roundedRect({-0.5f, -0.1f}, {-0.28f, 0.5f}, 0.1f, edge);
    p.roundedRect({-0.46f, -0.06f}, {-0.32f, 0.46f}, 0.07f, skin);
}

// ---------------------------------------------------------------- the table

// ---- the anvil screen ----

void drawAnvilArrow(Painter& p, const ArtBox& b) {
    // A chevron pointing left (variant 0) or right (1).
    const float d = b.variant ? 1.0f : -1.0f;
    Vec2 tri[3] = {{0.3f * d, 0}, {-0.22f * d, 0.38f}, {-0.22f * d, -0.38f}};
    p.polygon(tri, kGoldTrim);
    Vec2 inner[3] = {{0.18f * d, 0}, {-0.14f * d, 0.22f}, {-0.14f * d, -0.22f}};
    p.polygon(inner, shade(kGoldTrim, 1.2f));
}

void drawAnvilRing(Painter& p, const ArtBox&) { p.ring({0, 0}, 0.46f, 0.05f, Color::white()); }

void drawAnvilMouse(Painter& p, const ArtBox&) {
    // A mouse seen from above with its right button lit: hold it to craft.
    p.roundedRect({-0.3f, -0.45f}, {0.3f, 0.4f}, 0.28f, {0.9f, 0.9f, 0.92f, 1});
    p.roundedRect({0.02f, 0.02f}, {0.27f, 0.37f}, 0.1f, kGoldTrim);
    p.line({0, 0.02f}, {0, 0.38f}, 0.03f, {0.4f, 0.4f, 0.45f, 1});
}

void drawAnvilCraftButton(Painter& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, shade(kGoldTrim, 0.6f));
    p.circle({0, 0}, 0.42f, kGoldTrim);
    // A hammer on the button.
    p.line({-0.18f, -0.2f}, {0.12f, 0.12f}, 0.08f, {0.35f, 0.22f, 0.12f, 1});
    p.roundedRect({0.02f, 0.08f}, {0.28f, 0.22f}, 0.03f, {0.3f, 0.3f, 0.34f, 1});
}

// ---- the talents screen ----

// Each talent's icon: a coloured medallion with a shape of its own (polygons of 3 to 7
// corners, star or ring) in one of five colours, so no two of the 20 look alike.
void drawTalentIcon(Painter& p, const ArtBox& b) {
    static const Color kHues[5] = {{0.85f, 0.3f, 0.3f, 1}, {0.3f, 0.65f, 0.9f, 1}, {0.35f, 0.8f, 0.4f, 1},
                                   {0.9f, 0.7f, 0.25f, 1}, {0.7f, 0.4f, 0.9f, 1}};
    const int n = b.variant;  // 0..19
    const Color hue = kHues[n % 5];
    p.circle({0, 0}, 0.48f, shade(hue, 0.45f));
    p.circle({0, 0}, 0.42f, shade(hue, 0.8f));
    const int corners = 3 + (n / 5) % 4;
    const bool star = n >= 10;
    Vec2 pts[14];
    const int count = star ? corners * 2 : corners;
    for (int i = 0; i < count; ++i) {
        const float a = 1.5707964f + 6.2831855f * static_cast<float>(i) / static_cast<float>(count);
        const float r = star && (i % 2) ? 0.13f : 0.3f;
        pts[i] = {r * std::cos(a), r * std::sin(a)};
    }
    p.polygon(std::span<const Vec2>(pts, static_cast<std::size_t>(count)), shade(hue, 1.35f));
    if (n % 2) p.ring({0, 0}, 0.36f, 0.03f, alpha(Color::white(), 0.7f));
}

void drawTalentCard(Painter& p, const ArtBox& b) {
    const float r = radiusFor(b, 16);
    p.roundedRect(b.min, b.max, r, {0.2f, 0.15f, 0.28f, 1});
    p.roundedRectOutline(b.min, b.max, r, 3 * b.pixel, kGoldTrim);
}

void drawTalentCover(Painter& p, const ArtBox& b) {
    const float r = radiusFor(b, 16);
    p.roundedRect(b.min, b.max, r, {0.32f, 0.18f, 0.45f, 1});
    p.roundedRectOutline(b.min, b.max, r, 3 * b.pixel, alpha(kGoldTrim, 0.8f));
    const Vec2 c{(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
    const float w = (b.max.x - b.min.x) * 0.3f;
    p.diamond(c, w, w * 1.4f, alpha(kGoldTrim, 0.6f));
}

void drawTalentPoint(Painter& p, const ArtBox&) {
    Vec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        const float a = 1.5707964f + 6.2831855f * static_cast<float>(i) / 10.0f;
        const float r = (i % 2) ? 0.2f : 0.48f;
        pts[i] = {r * std::cos(a), r * std::sin(a)};
    }
    p.polygon(pts, Color::white());
}

void drawTalentInfo(Painter& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, {0.3f, 0.5f, 0.85f, 1});
    p.circle({0, 0.22f}, 0.07f, Color::white());
    p.roundedRect({-0.06f, -0.32f}, {0.06f, 0.1f}, 0.04f, Color::white());
}

void drawTalentClose(Painter& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, {0.75f, 0.22f, 0.2f, 1});
    p.line({-0.22f, -0.22f}, {0.22f, 0.22f}, 0.1f, Color::white());
    p.line({-0.22f, 0.22f}, {0.22f, -0.22f}, 0.1f, Color::white());
}

void drawHintCircle(Painter& p, const ArtBox&) { p.ring({0, 0}, 0.42f, 0.08f, Color::white()); }

void drawSign(Painter& p, const ArtBox& b) {
    // A wooden board on a post.
    const Vec2 c{(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
    p.rect({c.x - 0.03f * (b.max.x - b.min.x), b.min.y}, {c.x + 0.03f * (b.max.x - b.min.x), c.y}, {0.4f, 0.26f, 0.12f, 1});
    const float r = radiusFor(b, 8);
    p.roundedRect({b.min.x, b.min.y + (b.max.y - b.min.y) * 0.2f}, b.max, r, {0.76f, 0.58f, 0.34f, 1});
    p.roundedRectOutline({b.min.x, b.min.y + (b.max.y - b.min.y) * 0.2f}, b.max, r, 3 * b.pixel, {0.45f, 0.3f, 0.14f, 1});
}

// ---- the Mine screen ----

void drawMineEntrance(Painter& p, const ArtBox&) {
    // A hill with a timber-framed tunnel and rails running out of it.
    Vec2 hill[5] = {{-0.5f, -0.42f}, {0.5f, -0.42f}, {0.38f, 0.12f}, {0.0f, 0.42f}, {-0.38f, 0.12f}};
    p.polygon(hill, {0.36f, 0.30f, 0.26f, 1});
    Vec2 ridge[4] = {{-0.38f, 0.12f}, {0.0f, 0.42f}, {0.05f, 0.36f}, {-0.3f, 0.1f}};
    p.polygon(ridge, {0.45f, 0.39f, 0.33f, 1});
    p.roundedRect({-0.2f, -0.42f}, {0.2f, 0.1f}, 0.12f, {0.06f, 0.05f, 0.05f, 1});
    p.rect({-0.24f, -0.42f}, {-0.19f, 0.12f}, kWood);
    p.rect({0.19f, -0.42f}, {0.24f, 0.12f}, kWood);
    p.rect({-0.27f, 0.09f}, {0.27f, 0.15f}, shade(kWood, 1.1f));
    p.line({-0.12f, -0.42f}, {-0.05f, -0.2f}, 0.02f, {0.55f, 0.55f, 0.6f, 1});
    p.line({0.12f, -0.42f}, {0.05f, -0.2f}, 0.02f, {0.55f, 0.55f, 0.6f, 1});
    for (int i = 0; i < 3; ++i) {
        const float y = -0.4f + 0.07f * static_cast<float>(i);
        const float w = 0.14f - 0.025f * static_cast<float>(i);
        p.line({-w, y}, {w, y}, 0.02f, shade(kWood, 0.8f));
    }
    p.circle({0.0f, -0.05f}, 0.03f, alpha(kGoldTrim, 0.9f));
}

void drawMineLocked(Painter& p, const ArtBox&) {
    // A dark veil with a padlock over the entrance.
    p.rect({-0.5f, -0.5f}, {0.5f, 0.5f}, {0.02f, 0.02f, 0.04f, 0.7f});
    p.ring({0.0f, 0.06f}, 0.08f, 0.03f, {0.75f, 0.75f, 0.8f, 1});
    p.roundedRect({-0.11f, -0.16f}, {0.11f, 0.05f}, 0.03f, kGoldTrim);
    p.circle({0.0f, -0.05f}, 0.025f, {0.2f, 0.15f, 0.1f, 1});
}

void drawMineSpeed(Painter& p, const ArtBox&) {
    // A clock.
    p.circle({0, 0}, 0.46f, {0.25f, 0.25f, 0.3f, 1});
    p.circle({0, 0}, 0.4f, {0.95f, 0.95f, 0.92f, 1});
    p.line({0, 0}, {0, 0.28f}, 0.06f, {0.2f, 0.2f, 0.25f, 1});
    p.line({0, 0}, {0.2f, -0.1f}, 0.06f, {0.2f, 0.2f, 0.25f, 1});
    p.circle({0, 0}, 0.05f, kGoldTrim);
}

void drawMineBars(Painter& p, const ArtBox&) {
    // Three gold bars stacked.
    const Color m = kMetalColors[0];
    const Vec2 at[3] = {{-0.2f, -0.18f}, {0.2f, -0.18f}, {0.0f, 0.12f}};
    for (const Vec2& c : at) {
        Vec2 front[4] = {{c.x - 0.22f, c.y - 0.14f}, {c.x + 0.22f, c.y - 0.14f}, {c.x + 0.16f, c.y + 0.02f},
                         {c.x - 0.16f, c.y + 0.02f}};
        Vec2 top[4] = {{c.x - 0.16f, c.y + 0.02f}, {c.x + 0.16f, c.y + 0.02f}, {c.x + 0.12f, c.y + 0.11f},
                       {c.x - 0.12f, c.y + 0.11f}};
        p.polygon(front, shade(m, 0.78f));
        p.polygon(top, shade(m, 1.15f));
    }
}

void drawMineInfo(Painter& p, const ArtBox&) {
    // A round "i" button.
    p.circle({0, 0}, 0.48f, shade(kGoldTrim, 0.6f));
    p.circle({0, 0}, 0.42f, kGoldTrim);
    p.circle({0, 0.2f}, 0.06f, {0.2f, 0.15f, 0.1f, 1});
    p.line({0, -0.25f}, {0, 0.06f}, 0.1f, {0.2f, 0.15f, 0.1f, 1});
}

// ---- the artifacts screen ----

void drawArtifact(Painter& p, const ArtBox& b) {
    // One small emblem per artifact, in artifact order.
    const Color bone{0.93f, 0.9f, 0.8f, 1};
    const Color dark{0.2f, 0.16f, 0.14f, 1};
    switch (b.variant) {
    case 0: {  // ox horn
        Vec2 horn[4] = {{-0.35f, -0.3f}, {-0.15f, -0.35f}, {0.35f, 0.35f}, {0.2f, 0.3f}};
        p.polygon(horn, bone);
        p.line({-0.3f, -0.3f}, {-0.12f, -0.1f}, 0.1f, shade(kWood, 0.8f));
        break;
    }
    case 1:  // ancient device: a cog
        p.circle({0, 0}, 0.36f, {0.55f, 0.6f, 0.5f, 1});
        for (int i = 0; i < 8; ++i) {
            const float a = 0.785f * static_cast<float>(i);
            p.line({0, 0}, {0.44f * std::cos(a), 0.44f * std::sin(a)}, 0.12f, {0.55f, 0.6f, 0.5f, 1});
        }
        p.circle({0, 0}, 0.14f, {0.3f, 0.9f, 0.8f, 1});
        break;
    case 2:  // fossilized bone
        p.line({-0.28f, -0.28f}, {0.28f, 0.28f}, 0.14f, bone);
        for (Vec2 c : {Vec2{-0.32f, -0.22f}, Vec2{-0.22f, -0.32f}, Vec2{0.32f, 0.22f}, Vec2{0.22f, 0.32f}})
            p.circle(c, 0.1f, bone);
        break;
    case 3:  // meteorite ore
        p.glow({0, 0}, 0.45f, {1, 0.5f, 0.2f, 0.6f}, {1, 0.3f, 0.1f, 0});
        p.circle({0, 0}, 0.28f, {0.35f, 0.3f, 0.35f, 1});
        p.circle({0.08f, 0.08f}, 0.08f, {1, 0.6f, 0.25f, 1});
        break;
    case 4:  // magic book
        p.roundedRect({-0.32f, -0.38f}, {0.32f, 0.38f}, 0.05f, {0.45f, 0.2f, 0.6f, 1});
        p.rect({-0.32f, -0.38f}, {-0.22f, 0.38f}, {0.3f, 0.12f, 0.4f, 1});
        p.circle({0.05f, 0}, 0.12f, kGoldTrim);
        break;
    case 5:  // sack of gold
        p.ellipse({0, -0.1f}, 0.34f, 0.3f, {0.62f, 0.48f, 0.3f, 1});
        p.rect({-0.1f, 0.15f}, {0.1f, 0.28f}, {0.55f, 0.42f, 0.26f, 1});
        p.circle({0, 0.32f}, 0.08f, kGoldTrim);
        p.circle({0, -0.1f}, 0.12f, kGoldTrim);
        break;
    case 6:  // gold ring
        p.ring({0, -0.05f}, 0.3f, 0.09f, kGoldTrim);
        p.circle({0, 0.28f}, 0.1f, {0.9f, 0.95f, 1, 1});
        break;
    case 7:  // royal ring
        p.ring({0, -0.05f}, 0.3f, 0.09f, {0.65f, 0.4f, 0.85f, 1});
        p.circle({0, 0.28f}, 0.11f, {0.85f, 0.2f, 0.6f, 1});
        break;
    case 8:  // ancient dice
        p.roundedRect({-0.32f, -0.32f}, {0.32f, 0.32f}, 0.08f, bone);
        for (Vec2 c : {Vec2{-0.15f, 0.15f}, Vec2{0, 0}, Vec2{0.15f, -0.15f}}) p.circle(c, 0.06f, dark);
        break;
    case 9: {  // holy cheese
        Vec2 wedge[3] = {{-0.38f, -0.25f}, {0.38f, -0.25f}, {-0.1f, 0.3f}};
        p.polygon(wedge, {1, 0.85f, 0.3f, 1});
        p.circle({-0.05f, -0.08f}, 0.06f, {0.85f, 0.65f, 0.15f, 1});
        p.ring({-0.1f, 0.36f}, 0.12f, 0.03f, kGoldTrim);
        break;
    }
    case 10:  // wolf claw
        for (int i = 0; i < 3; ++i) {
            const float x = -0.2f + 0.2f * static_cast<float>(i);
            Vec2 claw[3] = {{x - 0.07f, -0.3f}, {x + 0.07f, -0.3f}, {x + 0.1f, 0.35f}};
            p.polygon(claw, bone);
        }
        break;
    case 11:  // warrior's axe
        p.line({-0.3f, -0.38f}, {0.2f, 0.32f}, 0.08f, kWood);
        p.pie({0.12f, 0.22f}, 0.26f, -0.6f, 2.2f, {0.75f, 0.75f, 0.8f, 1});
        break;
    case 12:  // runestone
        p.roundedRect({-0.28f, -0.38f}, {0.28f, 0.36f}, 0.14f, {0.45f, 0.47f, 0.5f, 1});
        p.line({0, -0.22f}, {0, 0.2f}, 0.06f, {0.4f, 0.8f, 1, 1});
        p.line({0, 0.05f}, {0.14f, 0.18f}, 0.06f, {0.4f, 0.8f, 1, 1});
        break;
    default:  // warrior's skull
        p.circle({0, 0.05f}, 0.3f, bone);
        p.rect({-0.14f, -0.32f}, {0.14f, -0.15f}, bone);
        p.circle({-0.11f, 0.05f}, 0.08f, dark);
        p.circle({0.11f, 0.05f}, 0.08f, dark);
        break;
    }
}

void drawArtifactSlot(Painter& p, const ArtBox&) {
    p.roundedRect({-0.48f, -0.48f}, {0.48f, 0.48f}, 0.1f, {0.3f, 0.25f, 0.18f, 1});
    p.roundedRect({-0.42f, -0.42f}, {0.42f, 0.42f}, 0.08f, {0.12f, 0.1f, 0.09f, 1});
}

void drawArtifactShadow(Painter& p, const ArtBox&) {
    p.glow({0, 0}, 0.5f, alpha(kGoldTrim, 0.55f), alpha(kGoldTrim, 0));
}

void drawArtifactUnknown(Painter& p, const ArtBox&) {
    // A question mark drawn from strokes: not found yet.
    const Color c{0.35f, 0.32f, 0.3f, 1};
    p.ring({0, 0.14f}, 0.18f, 0.07f, c);
    p.rect({-0.22f, -0.02f}, {0.0f, 0.16f}, {0.12f, 0.1f, 0.09f, 1});
    p.line({0.0f, -0.04f}, {0.0f, -0.16f}, 0.07f, c);
    p.circle({0, -0.3f}, 0.05f, c);
}

void drawArtifactExcl(Painter& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, {0.9f, 0.2f, 0.15f, 1});
    p.line({0, -0.05f}, {0, 0.28f}, 0.12f, Color::white());
    p.circle({0, -0.24f}, 0.07f, Color::white());
}

// ---- the upgrade tree ----

void drawTreeNode(Painter& p, const ArtBox& b) {
    // A round socket in the metal's colour with a dark inner disc for the icon.
    const Color m = kMetalColors[b.variant];
    p.circle({0, -0.03f}, 0.49f, {0, 0, 0, 0.35f});
    p.circle({0, 0}, 0.48f, shade(m, 0.7f));
    p.ring({0, 0}, 0.44f, 0.07f, shade(m, 1.15f));
    p.circle({0, 0}, 0.36f, {0.14f, 0.14f, 0.19f, 1});
}

void drawTreeRing(Painter& p, const ArtBox& b) {
    const Color m = kMetalColors[b.variant];
    p.ring({0, 0}, 0.46f, 0.08f, alpha(m, 0.9f));
    p.ring({0, 0}, 0.38f, 0.03f, alpha(shade(m, 1.2f), 0.6f));
}

void drawTreeLocked(Painter& p, const ArtBox&) {
    // A dim veil: revealed, not yet complete (a padlock here read as "cannot buy").
    p.circle({0, 0}, 0.48f, {0.02f, 0.02f, 0.05f, 0.4f});
}

void drawTreePlus(Painter& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, {0.22f, 0.7f, 0.3f, 1});
    p.line({-0.26f, 0}, {0.26f, 0}, 0.14f, Color::white());
    p.line({0, -0.26f}, {0, 0.26f}, 0.14f, Color::white());
}

// ---- the finale ----
void drawFinaleDiamond(Painter& p, const ArtBox&) {
    // A brilliant-cut diamond: a pale crown over a deeper pavilion, with a glint.
    Vec2 pavilion[4] = {{-0.42f, 0.12f}, {0.42f, 0.12f}, {0.04f, -0.44f}, {-0.04f, -0.44f}};
    Vec2 crown[4] = {{-0.42f, 0.12f}, {0.42f, 0.12f}, {0.24f, 0.36f}, {-0.24f, 0.36f}};
    Vec2 table[4] = {{-0.14f, 0.2f}, {0.14f, 0.2f}, {0.1f, 0.32f}, {-0.1f, 0.32f}};
    Vec2 facet[3] = {{-0.42f, 0.12f}, {-0.08f, 0.12f}, {-0.04f, -0.44f}};
    p.polygon(pavilion, {0.45f, 0.8f, 0.98f, 1});
    p.polygon(facet, {0.62f, 0.9f, 1, 1});
    p.polygon(crown, {0.78f, 0.96f, 1, 1});
    p.polygon(table, {0.94f, 1, 1, 1});
    p.diamond({0.2f, 0.3f}, 0.05f, 0.18f, Color::white());
    p.diamond({0.2f, 0.3f}, 0.18f, 0.05f, Color::white());
}

void drawTreeFinale(Painter& p, const ArtBox&) {
    // A cut gem on a glowing disc.
    p.glow({0, 0}, 0.5f, {1, 0.6f, 0.95f, 0.8f}, {1, 0.6f, 0.95f, 0});
    Vec2 crown[4] = {{-0.3f, 0.1f}, {0.3f, 0.1f}, {0.18f, 0.28f}, {-0.18f, 0.28f}};
    Vec2 body[3] = {{-0.3f, 0.1f}, {0.3f, 0.1f}, {0, -0.34f}};
    p.polygon(body, {0.6f, 0.9f, 1, 1});
    p.polygon(crown, {0.85f, 0.97f, 1, 1});
}

void drawTreeIcon(Painter& p, const ArtBox& b) {
    const Color light{0.98f, 0.92f, 0.55f, 1};
    switch (b.variant) {
        case 0: rockBody(p, kRock, false); break;
        case 1: drawIcon(p, ArtBox{b.min, b.max, b.pixel, 0}); break;
        case 2: {  // lightning: a zigzag bolt
            Vec2 bolt[6] = {{0.1f, 0.46f}, {-0.22f, -0.02f}, {0.02f, -0.02f}, {-0.1f, -0.46f}, {0.24f, 0.08f}, {0.0f, 0.08f}};
            p.polygon(bolt, light);
            break;
        }
        case 3: drawDynamite(p, b); break;
        case 4: drawPlasmaBall(p, b); break;
        case 5: drawPickaxe(p, ArtBox{b.min, b.max, b.pixel, 4}); break;
        case 6:  // time: a clock face
            p.circle({0, 0}, 0.42f, {0.9f, 0.9f, 0.95f, 1});
            p.ring({0, 0}, 0.42f, 0.06f, {0.35f, 0.35f, 0.45f, 1});
            p.line({0, 0}, {0, 0.3f}, 0.07f, {0.2f, 0.2f, 0.25f, 1});
            p.line({0, 0}, {0.2f, -0.08f}, 0.07f, {0.2f, 0.2f, 0.25f, 1});
            break;
        case 7: {  // economy: a five-pointed star
            Vec2 star[10];
            for (int i = 0; i < 10; ++i) {
                const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
                const float r = i % 2 == 0 ? 0.46f : 0.2f;
                star[i] = {r * std::cos(a), r * std::sin(a)};
            }
            p.polygon(star, light);
            break;
        }
        default:  // endless: two linked loops
            p.ring({-0.2f, 0}, 0.18f, 0.08f, light);
            p.ring({0.2f, 0}, 0.18f, 0.08f, light);
            break;
    }
}

std::vector<SpriteArtEntry> buildTable() {
    std::vector<SpriteArtEntry> t;
    auto add = [&](std::string id, Vec2 size, void (*fn)(Painter&, const ArtBox&), int variant = 0,
                   bool stretch = false) { t.push_back({std::move(id), size, fn, variant, stretch}); };
    add("tile/grass1", {1.0f, 0.75f}, drawTile, 0);
    add("tile/grass2", {1.0f, 0.75f}, drawTile, 1);
    add("rock/plain", {0.9f, 0.9f}, drawRockPlain);
    add("rock/plain/broken", {0.9f, 0.9f}, drawRockPlainBroken);
    for (int m = 0; m < SpriteArt::kMetalCount; ++m) {
        std::string base = std::string("rock/") + kMetalNames[m];
        add(base + "/full", {0.9f, 0.9f}, drawRockFull, m);
        add(base + "/chunk", {0.9f, 0.9f}, drawRockChunk, m);
        add(base + "/broken", {0.9f, 0.9f}, drawRockBroken, m);
        add(std::string("ore/") + kMetalNames[m], {0.3f, 0.3f}, drawOre, m);
        add(std::string("icon/") + kMetalNames[m], {0.5f, 0.5f}, drawIcon, m);
    }
    add("chest", {2.5f, 2.5f}, drawChest, 0);  // the run field's name too, at its size
    add("chest/golden", {0.9f, 0.9f}, drawChest, 1);
    add("chest/open", {0.9f, 0.9f}, drawChest, 2);
    add("chest/golden/open", {0.9f, 0.9f}, drawChest, 3);
    for (int i = 1; i <= 14; ++i) add("pickaxe/" + std::to_string(i), {0.8f, 0.8f}, drawPickaxe, i - 1);
    add("hammer", {0.8f, 0.8f}, drawHammer);
    add("beam", {0.6f, 3.0f}, drawBeam);
    add("dynamite", {0.5f, 0.6f}, drawDynamite);
    add("plasmaBall", {0.7f, 0.7f}, drawPlasmaBall);
    add("explosion", {1.5f, 1.5f}, drawExplosion);
    for (int i = 1; i <= 4; ++i) add("flower/" + std::to_string(i), {0.5f, 0.6f}, drawFlower, i - 1);
    add("campfire", {0.8f, 0.8f}, drawCampfire);
    add("ui/white", {1, 1}, drawUiWhite, 0, true);
    add("ui/circle", {1, 1}, drawUiCircle);
    add("ui/frame", {1, 1}, drawUiFrame, 0, true);
    add("ui/panel", {1, 1}, drawUiPanel, 0, true);
    add("ui/outline", {1, 1}, drawUiOutline, 0, true);
    add("ui/button", {1, 1}, drawUiButton, 0, true);
    add("ui/buttonSelected", {1, 1}, drawUiButtonSelected, 0, true);
    add("ui/tooltip", {1, 1}, drawUiTooltip, 0, true);
    add("ui/bar", {1, 1}, drawUiBar, 0, true);
    // The upgrade tree's screen.
    for (int m = 0; m < SpriteArt::kMetalCount; ++m) {
        add(std::string("tree/node/") + kMetalNames[m], {0.5f, 0.5f}, drawTreeNode, m);
        add(std::string("tree/ring/") + kMetalNames[m], {0.5f, 0.5f}, drawTreeRing, m);
    }
    {
        const char* const families[9] = {"Rocks",  "Metals",  "Lightning", "Dynamite", "Plasma",
                                         "Pickaxe", "Time",   "Economy",   "Endless"};
        for (int i = 0; i < 9; ++i) add(std::string("tree/icon/") + families[i], {0.5f, 0.5f}, drawTreeIcon, i);
    }
    add("tree/locked", {0.5f, 0.5f}, drawTreeLocked);
    add("tree/plus", {0.3f, 0.3f}, drawTreePlus);
    add("tree/finale", {0.8f, 0.8f}, drawTreeFinale);
    // The talents screen.
    for (int n = 1; n <= 20; ++n) add("talent/" + std::to_string(n), {1, 1}, drawTalentIcon, n - 1);
    add("talent/card", {1, 1}, drawTalentCard, 0, true);
    add("talent/cover", {1, 1}, drawTalentCover, 0, true);
    add("talent/point", {1, 1}, drawTalentPoint);
    add("talent/info", {1, 1}, drawTalentInfo);
    add("talent/close", {1, 1}, drawTalentClose);
    add("talent/hintCircle", {1, 1}, drawHintCircle);
    add("talent/sign", {1, 1}, drawSign, 0, true);
    // The anvil screen.
    add("anvil/arrowLeft", {1, 1}, drawAnvilArrow, 0);
    add("anvil/arrowRight", {1, 1}, drawAnvilArrow, 1);
    add("anvil/equippedRing", {1, 1}, drawAnvilRing);
    add("anvil/circleOutline", {1, 1}, drawAnvilRing);
    add("anvil/mouseRight", {1, 1}, drawAnvilMouse);
    add("anvil/craftButton", {1, 1}, drawAnvilCraftButton);
    // The Mine screen.
    add("mine/entrance", {1, 1}, drawMineEntrance);
    add("mine/locked", {1, 1}, drawMineLocked);
    add("mine/speed", {1, 1}, drawMineSpeed);
    add("mine/bars", {1, 1}, drawMineBars);
    add("mine/info", {1, 1}, drawMineInfo);
    // The artifacts screen, its found frame and the run's flying icon.
    {
        const char* const stems[14] = {"horn", "ancientDevice", "bone", "meteorieOre", "book", "goldStack",
                                       "goldRing", "purpleRing", "ancientDice", "cheese", "wolfClaw", "axe",
                                       "rune", "skull"};
        for (int i = 0; i < 14; ++i) add(std::string("artifact/") + stems[i], {1, 1}, drawArtifact, i);
    }
    add("artifact/slot", {1, 1}, drawArtifactSlot);
    add("artifact/shadow", {1, 1}, drawArtifactShadow);
    add("artifact/unknown", {1, 1}, drawArtifactUnknown);
    add("artifact/excl", {1, 1}, drawArtifactExcl);
    add("transition/circle", {1, 1}, drawTransition);
    add("particle/spark", {0.15f, 0.15f}, drawSpark);
    add("particle/dust", {0.12f, 0.12f}, drawDust);
    add("particle/star", {0.2f, 0.2f}, drawStar);
    add("cursor/arrow", {0.4f, 0.4f}, drawCursor);
    add("circle_shot", {0.4f, 0.4f}, drawCircleShot);
    add("artifact_marker", {0.5f, 0.5f}, drawArtifactMarker);
    const char* const hands[3] = {"hand_circle", "hand_square", "hand_hexagon"};
    for (int i = 0; i < 3; ++i) {
        add(hands[i], {0.64f, 0.64f}, drawHandArea, i * 2);
        add(std::string(hands[i]) + "_gold", {0.64f, 0.64f}, drawHandArea, i * 2 + 1);
    }
    add("hand_cursor", {0.6f, 0.6f}, drawHandCursor, 0);
    add("hand_cursor_gold", {0.6f, 0.6f}, drawHandCursor, 1);
    const char* const potions[4] = {"potion_worth", "potion_pickaxe", "potion_xp", "potion_double"};
    for (int i = 0; i < 4; ++i) add(potions[i], {0.6f, 0.6f}, drawPotion, i);
    add("banner_frame", {4, 1}, drawBanner, 0, true);
    add("background_dark", {1, 1}, drawBackgroundDark, 0, true);
    // The hub, the start screen and the settings.
    add("hub/backdrop", {1, 1}, drawHubBackdrop, 0, true);
    add("hub/overlay", {1, 1}, drawHubOverlay, 0, true);
    add("hub/startBackdrop", {1, 1}, drawStartBackdrop, 0, true);
    add("hub/mark", {0.4f, 0.4f}, drawMark);
    add("title/emblem", {2, 2}, drawEmblem);
    // The finale.
    add("finale/diamond", {1, 1}, drawFinaleDiamond);
    add("ui/close", {0.4f, 0.4f}, drawClose);
    add("ui/check", {0.4f, 0.4f}, drawCheck);
    add("icon/gear", {0.5f, 0.5f}, drawGear);
    add("icon/stats", {0.5f, 0.5f}, drawStats);
    add("icon/speaker", {0.5f, 0.5f}, drawSpeaker);
    add("icon/music", {0.5f, 0.5f}, drawMusic);
    add("link/video", {0.5f, 0.5f}, drawLink, 0);
    add("link/community", {0.5f, 0.5f}, drawLink, 1);
    add("link/store", {0.5f, 0.5f}, drawLink, 2);
    add("cursor/hand", {0.4f, 0.4f}, drawHandPointer);
    // Language buttons: one flag per language, in the game's order.
    {
        const char* const codes[11] = {"en", "fr", "it", "de", "es", "ja", "ko", "pl", "pt", "ru", "zh"};
        for (int i = 0; i < 11; ++i) add(std::string("flag/") + codes[i], {1.5f, 1}, drawFlag, i);
    }
    // The run field's names for the same art. Its layout is in larger local
    // units: tiles step 2.5 units along a row, rocks are about 2.5 across.
    auto alias = [&](const std::string& id, const std::string& of, Vec2 size) {
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i].id == of) {
                SpriteArtEntry copy = t[i];
                copy.id = id;
                copy.worldSize = size;
                t.push_back(copy);
                return;
            }
    };
    const Vec2 rockSize{2.5f, 2.5f};
    alias("tile_grass", "tile/grass1", {5.0f, 3.75f});
    alias("transition_circle", "transition/circle", {1, 1});
    alias("rock_plain", "rock/plain", rockSize);
    alias("rock_plain_broken", "rock/plain/broken", rockSize);
    alias("chest_open", "chest/open", rockSize);
    alias("golden_chest", "chest/golden", rockSize);
    alias("golden_chest_open", "chest/golden/open", rockSize);
    alias("big_rock_full", "rock/plain", rockSize);
    alias("big_rock_broken_1", "rock/plain/broken", rockSize);
    alias("big_rock_broken_2", "rock/plain/broken", rockSize);
    alias("rock_shard", "particle/dust", {1, 1});
    for (int m = 0; m < SpriteArt::kMetalCount; ++m) {
        std::string name = kMetalNames[m];
        alias("rock_full_" + name, "rock/" + name + "/full", rockSize);
        alias("rock_chunk_" + name, "rock/" + name + "/chunk", rockSize);
        alias("rock_broken_" + name, "rock/" + name + "/broken", rockSize);
    }
    for (int i = 1; i <= 4; ++i) alias("flower_" + std::to_string(i), "flower/" + std::to_string(i), {0.5f, 0.6f});
    alias("flame", "particle/spark", {1, 1});
    // The pooled pickaxe's models and their two skins.
    for (int k = 1; k <= 14; ++k) {
        const std::string id = "pickaxe_" + std::to_string(k);
        alias(id, "pickaxe/" + std::to_string(k), {0.9f, 0.9f});
        if (k == 14) break;  // the diamond pickaxe has no skins
        for (int skin = 1; skin <= 2; ++skin) {
            alias(id + "_skin" + std::to_string(skin), "pickaxe/" + std::to_string(k), {0.9f, 0.9f});
            t.back().variant = (k - 1) + 14 * skin;
        }
    }
    return t;
}

const std::vector<SpriteArtEntry>& table() {
    static const std::vector<SpriteArtEntry> t = buildTable();
    return t;
}

const std::unordered_map<std::string_view, const SpriteArtEntry*>& index() {
    static const auto m = [] {
        std::unordered_map<std::string_view, const SpriteArtEntry*> out;
        for (const auto& e : table()) out.emplace(e.id, &e);
        return out;
    }();
    return m;
}

}  // namespace

std::span<const SpriteArtEntry> SpriteArt::entries() { return table(); }

const SpriteArtEntry* SpriteArt::find(std::string_view id) {
    auto it = index().find(id);
    return it == index().end() ? nullptr : it->second;
}

Vec2 SpriteArt::worldSize(std::string_view id) {
    const SpriteArtEntry* e = find(id);
    return e ? e->worldSize : Vec2{1, 1};
}

Color SpriteArt::metalColor(int metal) {
    return metal >= 0 && metal < kMetalCount ? kMetalColors[metal] : kRock;
}

const char* SpriteArt::metalName(int metal) { return metal >= 0 && metal < kMetalCount ? kMetalNames[metal] : ""; }

void SpriteArt::drawFallback(Painter& p) {
    p.roundedRect({-0.45f, -0.45f}, {0.45f, 0.45f}, 0.1f, {0.62f, 0.62f, 0.66f, 0.9f});
    p.line({-0.25f, -0.25f}, {0.25f, 0.25f}, 0.08f, {0.3f, 0.3f, 0.34f});
    p.line({-0.25f, 0.25f}, {0.25f, -0.25f}, 0.08f, {0.3f, 0.3f, 0.34f});
}

void SpriteArt::draw(Painter& p, std::string_view id) {
    const SpriteArtEntry* e = find(id);
    if (!e) {
        drawFallback(p);
        return;
    }
    ArtBox box;
    box.variant = e->variant;
    float s = p.transform().meanScale();
    box.pixel = s > 1e-6f ? 1.0f / s : 0.01f;
    e->draw(p, box);
}

void SpriteArt::drawInBox(Painter& p, std::string_view id, Vec2 min, Vec2 max, float pixel) {
    const SpriteArtEntry* e = find(id);
    if (e && e->stretchable) {
        ArtBox box{min, max, pixel, e->variant};
        e->draw(p, box);
        return;
    }
    Affine keep = p.transform();
    Vec2 c = (min + max) * 0.5f;
    p.setTransform(keep * Affine::translate(c.x, c.y) * Affine::scale(max.x - min.x, max.y - min.y));
    if (e) draw(p, id);
    else drawFallback(p);
    p.setTransform(keep);
}

}  // namespace pf::sdl
