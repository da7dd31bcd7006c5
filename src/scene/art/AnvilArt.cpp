// The anvil screen: its arrows, rings, the mouse hint and the craft button.
#include <cmath>
#include <initializer_list>
#include <string>

#include "scene/art/ArtShapes.h"

namespace art {

// ---- the anvil screen ----

void drawAnvilArrow(pf::ArtCanvas& p, const ArtBox& b) {
    // A chevron pointing left (variant 0) or right (1).
    const float d = b.variant ? 1.0f : -1.0f;
    Vec2 tri[3] = {{0.3f * d, 0}, {-0.22f * d, 0.38f}, {-0.22f * d, -0.38f}};
    p.polygon(tri, kGoldTrim);
    Vec2 inner[3] = {{0.18f * d, 0}, {-0.14f * d, 0.22f}, {-0.14f * d, -0.22f}};
    p.polygon(inner, shade(kGoldTrim, 1.2f));
}

void drawAnvilRing(pf::ArtCanvas& p, const ArtBox&) { p.ring({0, 0}, 0.46f, 0.05f, Color::white()); }

void drawAnvilMouse(pf::ArtCanvas& p, const ArtBox&) {
    // A mouse seen from above with its right button lit: hold it to craft.
    p.roundedRect({-0.3f, -0.45f}, {0.3f, 0.4f}, 0.28f, {0.9f, 0.9f, 0.92f, 1});
    p.roundedRect({0.02f, 0.02f}, {0.27f, 0.37f}, 0.1f, kGoldTrim);
    p.line({0, 0.02f}, {0, 0.38f}, 0.03f, {0.4f, 0.4f, 0.45f, 1});
}

void drawAnvilCraftButton(pf::ArtCanvas& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, shade(kGoldTrim, 0.6f));
    p.circle({0, 0}, 0.42f, kGoldTrim);
    // A hammer on the button.
    p.line({-0.18f, -0.2f}, {0.12f, 0.12f}, 0.08f, {0.35f, 0.22f, 0.12f, 1});
    p.roundedRect({0.02f, 0.08f}, {0.28f, 0.22f}, 0.03f, {0.3f, 0.3f, 0.34f, 1});
}

}  // namespace art
