/*
 * Pans the content by storing the pointer and the content's position at the press, both in the
 * space of the content's parent, and adding the pointer's travel since then on each drag. Every
 * such move passes through clampPosition, which converts the view's corners to the same space
 * first. Drags are ignored until a press has set the grab.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectArea.h"

namespace pf {

bool ScrollView::toContentSpace(Vec2 world, Vec2& out) const {
    if (!content || !content->parent()) return false;
    const RectArea* parentRect = content->parent()->getComponent<RectArea>();
    if (!parentRect) return false;
    out = parentRect->worldToLocal(world);
    return std::isfinite(out.x) && std::isfinite(out.y);
}

Vec2 ScrollView::clampPosition(Vec2 position) const {
    const RectArea* view = object().getComponent<RectArea>();
    if (!view || !content) return position;
    // The view's rectangle in the content's parent space.
    const auto corners = view->worldCorners();
    Vec2 lo{0, 0}, hi{0, 0};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 p;
        // Without a usable conversion there are no limits to apply, so the position comes back
        // unchanged.
        if (!toContentSpace(corners[i].xy(), p)) return position;
        if (i == 0) {
            lo = hi = p;
        } else {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    auto axis = [this](float value, float viewLo, float viewHi, float cMin, float cMax) {
        // Larger content: its edges stay outside the view; smaller: inside.
        const float a = viewLo - cMin, b = viewHi - cMax;
        // With no margin, a view of 0..100 and content of 0..300 give a = 0, b = -200 and a range
        // of -200..0; content of 0..40 gives 0..60. Taking min and max orders the pair for both
        // cases.
        const float low = std::min(a, b) - margin, high = std::max(a, b) + margin;
        return std::clamp(value, low, high);
    };
    return {axis(position.x, lo.x, hi.x, contentMin.x, contentMax.x),
            axis(position.y, lo.y, hi.y, contentMin.y, contentMax.y)};
}

void ScrollView::setContentPosition(Vec2 position) {
    if (!content) return;
    const Vec2 p = clampPosition(position);
    const Vec3 old = content->localPosition();
    content->setLocalPosition({p.x, p.y, old.z});
}

void ScrollView::onPointerDown(const PointerEvent& e) {
    // Cleared before the early returns, so a refused press cannot carry on an earlier grab.
    grabbing_ = false;
    dragged = false;
    if (!interactable || e.button != 0 || !content) return;
    if (!toContentSpace(e.worldPosition.xy(), grab_)) return;
    const Vec3 p = content->localPosition();
    start_ = {p.x, p.y};
    grabbing_ = true;
}

void ScrollView::onPointerDrag(const PointerEvent& e) {
    if (!grabbing_ || !interactable) return;
    Vec2 now;
    if (!toContentSpace(e.worldPosition.xy(), now)) return;
    dragged = true;
    // Measured from the press, not the previous drag, so after being held at a limit the content
    // lines up with the pointer again.
    setContentPosition({start_.x + now.x - grab_.x, start_.y + now.y - grab_.y});
}

void ScrollView::remapReferences(const CloneMap& map) { content = map.fix(content); }

}  // namespace pf
