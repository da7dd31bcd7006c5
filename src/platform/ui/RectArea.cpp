/*
 * Works out a rectangle from its anchors, sizeDelta and pivot on every call and caches nothing, so
 * a resized parent or moved object shows at the next query. The size comes first, the local
 * corners follow from size and pivot, and the world corners and hit test carry those through the
 * object's world placement.
 */
#include "platform/ui/RectArea.h"

#include "platform/SceneObject.h"

namespace pf {

Vec2 RectArea::parentSize() const {
    SceneObject* p = object().parent();
    if (!p) return {};
    const RectArea* r = p->getComponent<RectArea>();
    return r ? r->size() : Vec2{};
}

Vec2 RectArea::size() const {
    // parentSize may climb through several ancestors; equal anchors would multiply its result by
    // zero, so the walk is skipped.
    Vec2 ps = (anchorMin == anchorMax) ? Vec2{} : parentSize();
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void RectArea::setSize(Vec2 s) {
    Vec2 ps = (anchorMin == anchorMax) ? Vec2{} : parentSize();
    // Under a 400 wide parent with anchors 0 and 1, asking for 300 stores -100, which size() adds
    // back to 400.
    sizeDelta = {s.x - ps.x * (anchorMax.x - anchorMin.x), s.y - ps.y * (anchorMax.y - anchorMin.y)};
}

void RectArea::setWidth(float w) { setSize({w, size().y}); }
void RectArea::setHeight(float h) { setSize({size().x, h}); }

Vec2 RectArea::anchoredPosition() const { return object().localPosition().xy(); }

void RectArea::setAnchoredPosition(Vec2 p) {
    Vec3 l = object().localPosition();
    object().setLocalPosition({p.x, p.y, l.z});
}

Vec2 RectArea::localMin() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y};
}

Vec2 RectArea::localMax() const {
    Vec2 s = size();
    return {(1 - pivot.x) * s.x, (1 - pivot.y) * s.y};
}

std::array<Vec3, 4> RectArea::worldCorners() const {
    Placement w = object().worldPlacement();
    Vec2 lo = localMin(), hi = localMax();
    // The order runs round the outline, because containsWorldPoint takes neighbouring corners as
    // sides.
    const Vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    std::array<Vec3, 4> out;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = w.apply(local[i]);
        out[static_cast<std::size_t>(i)] = {p.x, p.y, w.tz};
    }
    return out;
}

Vec2 RectArea::worldToLocal(Vec2 world) const { return object().worldPlacement().inverse().apply(world); }

bool RectArea::containsWorldPoint(Vec2 p) const {
    // Sides of the quad, in order; inside when on the same side of all four
    // (either winding, since a mirrored scale reverses it).
    auto c = worldCorners();
    int pos = 0, neg = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 a = c[static_cast<std::size_t>(i)], b = c[static_cast<std::size_t>((i + 1) % 4)];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 0) ++pos;
        else if (cross < 0) ++neg;
    }
    // Zeros count for neither sign, so a point exactly on an edge is inside.
    if (pos && neg) return false;
    return pos || neg;  // a collapsed rectangle (all zero) holds nothing
}

}  // namespace pf
