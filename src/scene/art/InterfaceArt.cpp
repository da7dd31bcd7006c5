// Interface art shared by every screen: plain shapes, frames, panels, buttons, the tooltip, bars and the dark backdrop (stretchable: radii in pixels).
#include <cmath>
#include <initializer_list>
#include <string>

#include "scene/art/ArtShapes.h"

namespace art {

// ---- interface art (stretchable: radii in pixels) ----

void drawUiWhite(pf::ArtCanvas& p, const ArtBox& b) { p.rect(b.min, b.max, Color::white()); }
// A radius of 0.5 around the origin fills the unit box, unlike the neighbouring shapes, which take
// their corners from b.
void drawUiCircle(pf::ArtCanvas& p, const ArtBox&) { p.circle({0, 0}, 0.5f, Color::white()); }


void drawUiFrame(pf::ArtCanvas& p, const ArtBox& b) {
    float r = radiusFor(b, 14);
    float e = 3 * b.pixel;
    // The shadow is the same shape moved down by 3 pixels. It has to come first, so that the panel
    // covers all of it but a strip along the bottom.
    p.roundedRect(b.min + Vec2{0, -e}, b.max + Vec2{0, -e}, r, {0, 0, 0, 0.35f});
    p.roundedRect(b.min, b.max, r, kPanel);
    p.roundedRectOutline(b.min, b.max, r, 2.5f * b.pixel, alpha(kGoldTrim, 0.85f));
}

// A frame's rim alone, to ring a button without covering its face.
void drawUiOutline(pf::ArtCanvas& p, const ArtBox& b) {
    p.roundedRectOutline(b.min, b.max, radiusFor(b, 14), 3 * b.pixel, Color::white());
}

void drawUiPanel(pf::ArtCanvas& p, const ArtBox& b) {
    p.roundedRect(b.min, b.max, radiusFor(b, 10), Color::white());
}

// Three layers build a button: a dark full-size shape, the face raised by 4 pixels so the dark one
// shows as a lip below, and a faint gloss on the upper part. Both button states go through here
// and differ just in face colour, so their geometry stays equal.
void buttonShape(pf::ArtCanvas& p, const ArtBox& b, Color face) {
    float r = radiusFor(b, 10);
    float e = 4 * b.pixel;
    p.roundedRect(b.min, b.max, r, shade(face, 0.6f));
    p.roundedRect(b.min + Vec2{0, e}, b.max, r, face);
    // The gloss starts 35% down from the top: for a button from y = 0 to 100 it begins at 65.
    float hy = b.max.y - (b.max.y - b.min.y) * 0.35f;
    // The gloss is inset by e, so its radius shrinks by e too. The max keeps it from going
    // negative when the corner radius is under 4 pixels.
    p.roundedRect({b.min.x + e, hy}, {b.max.x - e, b.max.y - e * 0.6f}, std::max(0.0f, r - e),
                  alpha(Color::white(), 0.16f));
}

void drawUiButton(pf::ArtCanvas& p, const ArtBox& b) { buttonShape(p, b, {0.93f, 0.93f, 0.95f}); }
void drawUiButtonSelected(pf::ArtCanvas& p, const ArtBox& b) { buttonShape(p, b, {1.0f, 0.82f, 0.3f}); }

void drawUiTooltip(pf::ArtCanvas& p, const ArtBox& b) {
    float r = radiusFor(b, 8);
    p.roundedRect(b.min, b.max, r, {0.08f, 0.08f, 0.11f, 1});
    p.roundedRectOutline(b.min, b.max, r, 1.5f * b.pixel, {0.8f, 0.8f, 0.88f, 0.6f});
}

void drawUiBar(pf::ArtCanvas& p, const ArtBox& b) {
    float r = radiusFor(b, 6);
    p.roundedRect(b.min, b.max, r, Color::white());
    float hy = b.max.y - (b.max.y - b.min.y) * 0.4f;
    p.roundedRect({b.min.x, hy}, b.max, r, alpha(Color::white(), 0.25f));
}

void drawBackgroundDark(pf::ArtCanvas& p, const ArtBox& b) {
    Vec2 pts[4] = {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
    Color low{0.05f, 0.05f, 0.08f, 0.92f}, high{0.11f, 0.1f, 0.16f, 0.92f};
    // Listed in the order of pts: bottom edge dark, top edge lighter. The alpha of 0.92 lets a
    // little of whatever lies beneath show through.
    Color cols[4] = {low, low, high, high};
    p.polygonShaded(pts, cols);
}

}  // namespace art
