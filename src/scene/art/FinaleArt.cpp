// The finale: the diamond.
#include <cmath>
#include <initializer_list>
#include <string>

#include "scene/art/ArtShapes.h"

namespace art {

// ---- the finale ----
void drawFinaleDiamond(pf::ArtCanvas& p, const ArtBox&) {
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

}  // namespace art
