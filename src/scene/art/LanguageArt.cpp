// The language buttons' flags, one per language in the game's order.
#include <cmath>
#include <initializer_list>
#include <string>

#include "scene/art/ArtShapes.h"

namespace art {

// ---------------------------------------------------------------- language flags
// Simplified flags in a unit box (x and y from -0.5 to 0.5, y up), one variant
// per language in the game's order. The box is drawn 3:2, so round shapes
// are squeezed along x by kFlagAspect to stay round.
constexpr float kFlagAspect = 2.0f / 3.0f;

// Half of a disc between two angles (radians), round on the drawn flag.
void flagHalfDisc(pf::ArtCanvas& p, Vec2 c, float r, float a0, Color col) {
    Vec2 pts[17];
    for (int i = 0; i <= 16; ++i) {
        float a = a0 + kPi * static_cast<float>(i) / 16.0f;
        pts[i] = {c.x + std::cos(a) * r * kFlagAspect, c.y + std::sin(a) * r};
    }
    p.polygon(pts, col);
}

void bandsAcross(pf::ArtCanvas& p, std::initializer_list<Color> bands) {
    float h = 1.0f / static_cast<float>(bands.size());
    float top = 0.5f;
    for (Color c : bands) {
        p.rect({-0.5f, top - h}, {0.5f, top}, c);
        top -= h;
    }
}

void bandsDown(pf::ArtCanvas& p, std::initializer_list<Color> bands) {
    float w = 1.0f / static_cast<float>(bands.size());
    float left = -0.5f;
    for (Color c : bands) {
        p.rect({left, -0.5f}, {left + w, 0.5f}, c);
        left += w;
    }
}

void star(pf::ArtCanvas& p, Vec2 c, float r, float turn, Color col) {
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

void drawFlag(pf::ArtCanvas& p, const ArtBox& b) {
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

}  // namespace art
