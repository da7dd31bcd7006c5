// The Mine screen: the entrance, the lock, the speed and bars icons.
#include <cmath>
#include <initializer_list>
#include <string>

#include "scene/art/ArtShapes.h"

namespace art {

// ---- the Mine screen ----

void drawMineEntrance(pf::ArtCanvas& p, const ArtBox&) {
    // A hill with a timber-framed tunnel and rails running out of it.
    Vec2 hill[5] = {{-0.5f, -0.42f}, {0.5f, -0.42f}, {0.38f, 0.12f}, {0.0f, 0.42f}, {-0.38f, 0.12f}};
    p.polygon(hill, {0.36f, 0.30f, 0.26f, 1});
    // The ridge shares two corners with the hill, at (-0.38, 0.12) and (0, 0.42), so it lies
    // exactly along the left slope as a lit strip.
    Vec2 ridge[4] = {{-0.38f, 0.12f}, {0.0f, 0.42f}, {0.05f, 0.36f}, {-0.3f, 0.1f}};
    p.polygon(ridge, {0.45f, 0.39f, 0.33f, 1});
    p.roundedRect({-0.2f, -0.42f}, {0.2f, 0.1f}, 0.12f, {0.06f, 0.05f, 0.05f, 1});
    // The posts overlap the tunnel's sides by 0.01 to avoid a seam, and the beam laid after them
    // covers their tops.
    p.rect({-0.24f, -0.42f}, {-0.19f, 0.12f}, kWood);
    p.rect({0.19f, -0.42f}, {0.24f, 0.12f}, kWood);
    p.rect({-0.27f, 0.09f}, {0.27f, 0.15f}, shade(kWood, 1.1f));
    // The rails close in from 0.12 to 0.05 either side of the middle, which makes them seem to run
    // into the depth.
    p.line({-0.12f, -0.42f}, {-0.05f, -0.2f}, 0.02f, {0.55f, 0.55f, 0.6f, 1});
    p.line({0.12f, -0.42f}, {0.05f, -0.2f}, 0.02f, {0.55f, 0.55f, 0.6f, 1});
    for (int i = 0; i < 3; ++i) {
        // Sleepers sit at y = -0.4, -0.33 and -0.26 with half widths 0.14, 0.115 and 0.09,
        // narrowing along with the rails.
        const float y = -0.4f + 0.07f * static_cast<float>(i);
        const float w = 0.14f - 0.025f * static_cast<float>(i);
        p.line({-w, y}, {w, y}, 0.02f, shade(kWood, 0.8f));
    }
    p.circle({0.0f, -0.05f}, 0.03f, alpha(kGoldTrim, 0.9f));
}

void drawMineLocked(pf::ArtCanvas& p, const ArtBox&) {
    // A dark veil with a padlock over the entrance.
    p.rect({-0.5f, -0.5f}, {0.5f, 0.5f}, {0.02f, 0.02f, 0.04f, 0.7f});
    // The shackle is a full ring drawn before the lock's body, which then hides its lower part and
    // leaves an arch.
    p.ring({0.0f, 0.06f}, 0.08f, 0.03f, {0.75f, 0.75f, 0.8f, 1});
    p.roundedRect({-0.11f, -0.16f}, {0.11f, 0.05f}, 0.03f, kGoldTrim);
    p.circle({0.0f, -0.05f}, 0.025f, {0.2f, 0.15f, 0.1f, 1});
}

void drawMineSpeed(pf::ArtCanvas& p, const ArtBox&) {
    // A clock.
    p.circle({0, 0}, 0.46f, {0.25f, 0.25f, 0.3f, 1});
    p.circle({0, 0}, 0.4f, {0.95f, 0.95f, 0.92f, 1});
    p.line({0, 0}, {0, 0.28f}, 0.06f, {0.2f, 0.2f, 0.25f, 1});
    p.line({0, 0}, {0.2f, -0.1f}, 0.06f, {0.2f, 0.2f, 0.25f, 1});
    p.circle({0, 0}, 0.05f, kGoldTrim);
}

void drawMineBars(pf::ArtCanvas& p, const ArtBox&) {
    // Three gold bars stacked.
    const Color m = metalColour(0);
    const Vec2 at[3] = {{-0.2f, -0.18f}, {0.2f, -0.18f}, {0.0f, 0.12f}};
    // In each bar the front and top faces share the edge at c.y + 0.02, from -0.16 to 0.16 around
    // c.x. The darker front and lighter top give the impression of light from above. The upper bar
    // comes last.
    for (const Vec2& c : at) {
        Vec2 front[4] = {{c.x - 0.22f, c.y - 0.14f}, {c.x + 0.22f, c.y - 0.14f}, {c.x + 0.16f, c.y + 0.02f},
                         {c.x - 0.16f, c.y + 0.02f}};
        Vec2 top[4] = {{c.x - 0.16f, c.y + 0.02f}, {c.x + 0.16f, c.y + 0.02f}, {c.x + 0.12f, c.y + 0.11f},
                       {c.x - 0.12f, c.y + 0.11f}};
        p.polygon(front, shade(m, 0.78f));
        p.polygon(top, shade(m, 1.15f));
    }
}

void drawMineInfo(pf::ArtCanvas& p, const ArtBox&) {
    // A round "i" button.
    p.circle({0, 0}, 0.48f, shade(kGoldTrim, 0.6f));
    p.circle({0, 0}, 0.42f, kGoldTrim);
    p.circle({0, 0.2f}, 0.06f, {0.2f, 0.15f, 0.1f, 1});
    p.line({0, -0.25f}, {0, 0.06f}, 0.1f, {0.2f, 0.15f, 0.1f, 1});
}

}  // namespace art
