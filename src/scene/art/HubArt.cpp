// The hub, the start screen and the settings: backdrops, the emblem, the small icons and the link buttons.
#include <cmath>
#include <initializer_list>
#include <string>

#include "game/state/Metals.h"
#include "scene/art/ArtShapes.h"

namespace art {

// ---- the hub, the start screen and the settings ----

void drawHubBackdrop(pf::ArtCanvas& p, const ArtBox& b) {
    // Lighter at the top, under the tint of the screen.
    Vec2 pts[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
    // Colours pair with the corners by index: the first two belong to the bottom edge, the last
    // two to the top. Reordering one array without the other would turn the gradient.
    Color cols[4] = {shade(Color::white(), 0.55f), shade(Color::white(), 0.55f), Color::white(), Color::white()};
    p.polygonShaded(pts, cols);
}

void drawHubOverlay(pf::ArtCanvas& p, const ArtBox& b) {
    // A faint lattice of isometric tiles, the field's motif, fading out to the edges.
    float w = b.max.x - b.min.x, h = b.max.y - b.min.y;
    // The spacing is 180 pixels, but at most a quarter of the shorter side. With a pixel of 1, a
    // 1920 by 1080 box gets 180, while a 400 by 400 box gets 100.
    float step = std::min(180 * b.pixel, std::min(w, h) * 0.25f);
    // Both loops advance by this step, so with zero or less they would never reach their end.
    if (step <= 0) return;
    for (float y = b.min.y + step * 0.5f; y < b.max.y; y += step * 0.5f)
        for (float x = b.min.x + step * 0.5f; x < b.max.x; x += step) {
            // Distances from the centre are scaled to run from -1 to 1 across the box. The fade is
            // 1 in the centre, 0.3 at the middle of an edge, and 1 - 1.4 at a corner, which the
            // clamp turns into 0.
            float dx = (x - (b.min.x + w * 0.5f)) / (w * 0.5f), dy = (y - (b.min.y + h * 0.5f)) / (h * 0.5f);
            float fade = pf::clamp01(1.0f - (dx * dx + dy * dy) * 0.7f);
            // Rows lie half a step apart, and alternate rows shift sideways by half a step, so the
            // diamonds interlock like floor tiles.
            float offset = (static_cast<int>((y - b.min.y) / (step * 0.5f)) % 2) ? step * 0.5f : 0.0f;
            if (x + offset > b.max.x) continue;
            // A tile reaches 0.46 of a step sideways and 0.23 up from its centre. Those that would
            // cross the right or top edge are dropped. The left and bottom need no test, because
            // the first centres start half a step inside.
            if (x + offset + step * 0.46f > b.max.x || y + step * 0.23f > b.max.y) continue;
            p.diamond({x + offset, y}, step * 0.92f, step * 0.46f, alpha(Color::white(), 0.05f * fade));
        }
}

void drawStartBackdrop(pf::ArtCanvas& p, const ArtBox& b) {
    Vec2 pts[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
    // Dark brown for the two bottom corners, violet for the two top ones, in the order of pts.
    Color cols[4] = {{0.10f, 0.08f, 0.07f}, {0.10f, 0.08f, 0.07f}, {0.20f, 0.16f, 0.26f}, {0.20f, 0.16f, 0.26f}};
    p.polygonShaded(pts, cols);
    // A row of rocks along the bottom, in the metals' colours.
    float w = b.max.x - b.min.x;
    for (int i = 0; i < 12; ++i) {
        // Rocks stand in the middle of twelve equal columns: in a box 1200 wide, at 50, 150, 250
        // and so on.
        float x = b.min.x + w * (static_cast<float>(i) + 0.5f) / 12.0f;
        // The remainder runs 0, 1, 2 and repeats, giving radii of 60, 85 and 110 pixels. The cap
        // of 15% of the height keeps the rocks low in a small box.
        float r = std::min((60.0f + 25.0f * static_cast<float>((i * 7) % 3)) * b.pixel, (b.max.y - b.min.y) * 0.15f);
        // The centre is 0.5 r above the bottom and the vertical radius is 0.7 r, so the lowest 0.2
        // r falls below the edge and the rock looks sunk into the ground.
        p.ellipse({x, b.min.y + r * 0.5f}, r, r * 0.7f, shade(kRock, 0.7f));
        // The remainder keeps the index within the metals, starting over when there are fewer
        // metals than rocks.
        p.circle({x - r * 0.25f, b.min.y + r * 0.7f}, r * 0.18f, alpha(metalColour(i % kMetalCount), 0.9f));
    }
}

void drawEmblem(pf::ArtCanvas& p, const ArtBox&) {
    // Two crossed pickaxes over a gold-veined rock.
    p.glow({0, -0.05f}, 0.5f, alpha(kGoldTrim, 0.35f), alpha(kGoldTrim, 0));
    Vec2 rock[8] = {{-0.3f, -0.35f}, {0.3f, -0.35f}, {0.4f, -0.1f}, {0.3f, 0.12f},
                    {0.05f, 0.2f},  {-0.25f, 0.14f}, {-0.4f, -0.08f}, {-0.38f, -0.28f}};
    p.polygon(rock, kRock);
    p.line({-0.18f, -0.2f}, {0.05f, 0.05f}, 0.04f, metalColour(0));
    p.line({0.05f, 0.05f}, {0.2f, -0.12f}, 0.035f, metalColour(0));
    // The second pass mirrors the first by flipping the sign of x. A handle starts low on one side
    // and ends high on the other, so the two cross over the rock. Mirroring also reverses the
    // direction in which the head's corners are listed.
    for (int side = -1; side <= 1; side += 2) {
        float sx = static_cast<float>(side);
        p.line({-0.35f * sx, -0.45f}, {0.3f * sx, 0.38f}, 0.05f, kWood);
        Vec2 head[4] = {{0.05f * sx, 0.45f}, {0.45f * sx, 0.28f}, {0.42f * sx, 0.22f}, {0.1f * sx, 0.36f}};
        p.polygon(head, shade(metalColour(2), 1.05f));
    }
}

void drawMark(pf::ArtCanvas& p, const ArtBox&) {
    p.circle({0, 0}, 0.48f, {0.9f, 0.2f, 0.2f});
    p.roundedRect({-0.07f, -0.08f}, {0.07f, 0.32f}, 0.05f, Color::white());
    p.circle({0, -0.24f}, 0.08f, Color::white());
}

void drawClose(pf::ArtCanvas& p, const ArtBox&) {
    p.line({-0.32f, -0.32f}, {0.32f, 0.32f}, 0.13f, {0.25f, 0.22f, 0.26f});
    p.line({-0.32f, 0.32f}, {0.32f, -0.32f}, 0.13f, {0.25f, 0.22f, 0.26f});
}

void drawCheck(pf::ArtCanvas& p, const ArtBox&) {
    // Both strokes use the point (-0.1, -0.3), which is what joins them into one tick; move it in
    // both lines.
    p.line({-0.35f, 0.0f}, {-0.1f, -0.3f}, 0.14f, {0.2f, 0.6f, 0.25f});
    p.line({-0.1f, -0.3f}, {0.38f, 0.35f}, 0.14f, {0.2f, 0.6f, 0.25f});
}

void drawGear(pf::ArtCanvas& p, const ArtBox&) {
    const Color c{0.3f, 0.28f, 0.32f};
    for (int i = 0; i < 8; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 8.0f;
        // Teeth start at 0.2, well inside the disc of radius 0.32, so no gap can open at their
        // roots.
        p.line({0.2f * std::cos(a), 0.2f * std::sin(a)}, {0.45f * std::cos(a), 0.45f * std::sin(a)}, 0.16f, c);
    }
    p.circle({0, 0}, 0.32f, c);
    // The hole is painted, not cut. Its colour equals the face that drawUiButton uses, so it
    // passes for an opening on that button.
    p.circle({0, 0}, 0.13f, {0.93f, 0.93f, 0.95f});
}

void drawStats(pf::ArtCanvas& p, const ArtBox&) {
    const float heights[3] = {0.35f, 0.6f, 0.85f};
    for (int i = 0; i < 3; ++i) {
        float x = -0.3f + 0.3f * static_cast<float>(i);
        // The bars share a baseline at -0.42, and the tallest ends at 0.43. The colours are three
        // metals apart, wrapped so the index stays valid.
        p.rect({x - 0.1f, -0.42f}, {x + 0.1f, -0.42f + heights[i]}, metalColour(i * 3 % kMetalCount));
    }
}

void drawSpeaker(pf::ArtCanvas& p, const ArtBox&) {
    Vec2 cone[4] = {{-0.4f, -0.15f}, {-0.15f, -0.15f}, {0.1f, -0.4f}, {0.1f, 0.4f}};
    Vec2 top[3] = {{-0.15f, 0.15f}, {0.1f, 0.4f}, {-0.4f, 0.15f}};
    p.polygon(cone, Color::white());
    p.polygon(top, Color::white());
    p.rect({-0.4f, -0.15f}, {-0.15f, 0.15f}, Color::white());
    p.ring({0.1f, 0}, 0.22f, 0.06f, alpha(Color::white(), 0.8f));
    p.ring({0.1f, 0}, 0.38f, 0.06f, alpha(Color::white(), 0.5f));
}

void drawMusic(pf::ArtCanvas& p, const ArtBox&) {
    p.ellipse({-0.2f, -0.3f}, 0.14f, 0.11f, Color::white());
    p.ellipse({0.25f, -0.2f}, 0.14f, 0.11f, Color::white());
    // The stems stand just inside the right edges of the note heads, and the beam below reuses
    // their top points so that the corners meet.
    p.line({-0.08f, -0.3f}, {-0.08f, 0.38f}, 0.06f, Color::white());
    p.line({0.37f, -0.2f}, {0.37f, 0.45f}, 0.06f, Color::white());
    p.line({-0.08f, 0.38f}, {0.37f, 0.45f}, 0.1f, Color::white());
}

void drawLink(pf::ArtCanvas& p, const ArtBox& b) {
    // variant: 0 video (a play sign), 1 community (two speech bubbles), 2 store (a bag).
    const Color c{0.3f, 0.28f, 0.32f};
    // Any variant other than 0 and 1 falls through to the bag.
    if (b.variant == 0) {
        p.roundedRect({-0.42f, -0.3f}, {0.42f, 0.3f}, 0.12f, {0.85f, 0.25f, 0.25f});
        Vec2 play[3] = {{-0.1f, -0.15f}, {0.18f, 0}, {-0.1f, 0.15f}};
        p.polygon(play, Color::white());
    } else if (b.variant == 1) {
        p.ellipse({-0.1f, 0.08f}, 0.3f, 0.22f, c);
        p.ellipse({0.15f, -0.12f}, 0.26f, 0.19f, shade(c, 1.6f));
    } else {
        p.roundedRect({-0.32f, -0.4f}, {0.32f, 0.18f}, 0.06f, c);
        // The handle is centred on the bag's top edge and has its colour, so the lower half melts
        // into the bag and the upper half shows as a loop.
        p.ring({0, 0.18f}, 0.16f, 0.06f, c);
    }
}

void drawHandPointer(pf::ArtCanvas& p, const ArtBox&) {
    // A pointing hand, fingertip at the top-left where the hotspot is.
    const Color skin{0.98f, 0.88f, 0.76f}, edge{0.35f, 0.25f, 0.2f};
    // An outline is made by drawing a dark shape and then a skin-coloured one 0.04 smaller on all
    // sides. The finger comes after the palm, so its own outline stays visible where they overlap.
    p.roundedRect({-0.36f, -0.5f}, {0.22f, 0.0f}, 0.14f, edge);
    p.roundedRect({-0.32f, -0.46f}, {0.18f, -0.04f}, 0.12f, skin);
    // This shape touches x = -0.5 and y = 0.5, the top-left corner of the box. Moving it would
    // part the drawn fingertip from the hotspot.
    p.roundedRect({-0.5f, -0.1f}, {-0.28f, 0.5f}, 0.1f, edge);
    p.roundedRect({-0.46f, -0.06f}, {-0.32f, 0.46f}, 0.07f, skin);
}

}  // namespace art
