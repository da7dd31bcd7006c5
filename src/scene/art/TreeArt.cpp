// The upgrade tree: nodes and rings per metal, the lock, the plus mark, the finale node and the family icons.
#include <cmath>
#include <initializer_list>
#include <string>

#include "scene/art/ArtShapes.h"

namespace art {

// ---- the upgrade tree ----

void drawTreeNode(pf::ArtCanvas& p, const ArtBox& b) {
    // A round socket in the metal's colour with a dark inner disc for the icon.
    const Color m = metalColour(b.variant);
    p.circle({0, -0.03f}, 0.49f, {0, 0, 0, 0.35f});
    p.circle({0, 0}, 0.48f, shade(m, 0.7f));
    p.ring({0, 0}, 0.44f, 0.07f, shade(m, 1.15f));
    p.circle({0, 0}, 0.36f, {0.14f, 0.14f, 0.19f, 1});
}

void drawTreeRing(pf::ArtCanvas& p, const ArtBox& b) {
    const Color m = metalColour(b.variant);
    p.ring({0, 0}, 0.46f, 0.08f, alpha(m, 0.9f));
    p.ring({0, 0}, 0.38f, 0.03f, alpha(shade(m, 1.2f), 0.6f));
}

void drawTreeLocked(pf::ArtCanvas& p, const ArtBox&) {
    // A dim veil: revealed, not yet complete (a padlock here read as "cannot buy").
    p.circle({0, 0}, 0.48f, {0.02f, 0.02f, 0.05f, 0.4f});
}

void drawTreePlus(pf::ArtCanvas& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, {0.22f, 0.7f, 0.3f, 1});
    p.line({-0.26f, 0}, {0.26f, 0}, 0.14f, Color::white());
    p.line({0, -0.26f}, {0, 0.26f}, 0.14f, Color::white());
}

void drawTreeFinale(pf::ArtCanvas& p, const ArtBox&) {
    // A cut gem on a glowing disc.
    p.glow({0, 0}, 0.5f, {1, 0.6f, 0.95f, 0.8f}, {1, 0.6f, 0.95f, 0});
    Vec2 crown[4] = {{-0.3f, 0.1f}, {0.3f, 0.1f}, {0.18f, 0.28f}, {-0.18f, 0.28f}};
    Vec2 body[3] = {{-0.3f, 0.1f}, {0.3f, 0.1f}, {0, -0.34f}};
    p.polygon(body, {0.6f, 0.9f, 1, 1});
    p.polygon(crown, {0.85f, 0.97f, 1, 1});
}

void drawTreeIcon(pf::ArtCanvas& p, const ArtBox& b) {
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

}  // namespace art
