#pragma once
// Rectangles of interface elements in world space, for tests that check where
// things are drawn: an element's drawn area and the box its text's laid-out
// lines take inside it.
#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/text/Text.h"
#include "platform/ui/RectArea.h"

namespace testenv {

struct WorldBox {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool empty() const { return x0 > x1 || y0 > y1; }
};

/// The element's rectangle in world space (empty without a RectArea).
inline WorldBox BoxOf(const pf::SceneObject& o) {
    WorldBox b;
    const pf::RectArea* r = o.getComponent<pf::RectArea>();
    if (!r) return b;
    for (const pf::Vec3& c : r->worldCorners()) {
        b.x0 = std::min(b.x0, c.x);
        b.y0 = std::min(b.y0, c.y);
        b.x1 = std::max(b.x1, c.x);
        b.y1 = std::max(b.y1, c.y);
    }
    return b;
}

/// The box the text's laid-out lines cover, in world space (an unrotated element).
inline WorldBox LinesOf(const pf::Text& t) {
    WorldBox b;
    const WorldBox rect = BoxOf(t.object());
    const pf::RectArea* r = t.object().getComponent<pf::RectArea>();
    if (!r || rect.empty()) return b;
    const pf::Vec2 size = r->size();
    if (size.x <= 0 || size.y <= 0) return b;
    const float sx = (rect.x1 - rect.x0) / size.x, sy = (rect.y1 - rect.y0) / size.y;
    for (const pf::TextLine& line : t.layout().lines)
        for (const pf::TextRun& run : line.runs) {
            // Layout units run from the rectangle's top-left corner, y downwards.
            b.x0 = std::min(b.x0, rect.x0 + run.x * sx);
            b.x1 = std::max(b.x1, rect.x0 + (run.x + run.width) * sx);
            b.y1 = std::max(b.y1, rect.y1 - line.y * sy);
            b.y0 = std::min(b.y0, rect.y1 - (line.y + line.height) * sy);
        }
    return b;
}

/// Whether two boxes share more than a hair of area.
inline bool Overlap(const WorldBox& a, const WorldBox& b, float hair = 1e-4f) {
    if (a.empty() || b.empty()) return false;
    return a.x0 < b.x1 - hair && b.x0 < a.x1 - hair && a.y0 < b.y1 - hair && b.y0 < a.y1 - hair;
}

/// Whether `inner` lies within `outer` (up to a hair).
inline bool Inside(const WorldBox& inner, const WorldBox& outer, float hair = 1e-4f) {
    return inner.x0 >= outer.x0 - hair && inner.x1 <= outer.x1 + hair && inner.y0 >= outer.y0 - hair &&
           inner.y1 <= outer.y1 + hair;
}

}  // namespace testenv
