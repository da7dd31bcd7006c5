#pragma once
// Pans a content element by dragging: a press on this element's rectangle
// (its background: elements drawn over it take their own presses) grabs the
// content, and the drag moves it with the pointer. The content's bounds are
// kept so that it cannot be lost: content larger than the view always covers
// it, smaller content stays inside it, up to `margin` canvas units either way.
// The view's rectangle and the content may sit under differently scaled
// parents (a zoomed view): every distance is measured in the space of the
// content's parent.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/PointerHandlers.h"

namespace pf {

class SceneObject;

class ScrollView : public ComponentOf<ScrollView>, public PointerDragHandler {
public:
    bool interactable = true;
    /// The element that moves; its parent must carry a RectArea.
    SceneObject* content = nullptr;
    /// The content's extent around its own origin, in its parent's units.
    Vec2 contentMin{0, 0};
    Vec2 contentMax{0, 0};
    /// How far the content's edge may be pulled past the view's edge.
    float margin = 0;
    /// Set from the press that grabbed the content until the next press.
    bool dragged = false;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void remapReferences(const CloneMap& map) override;

    /// The nearest content position (in its parent) that keeps the bounds.
    Vec2 clampPosition(Vec2 position) const;
    /// Moves the content to the nearest allowed position.
    void setContentPosition(Vec2 position);

private:
    bool toContentSpace(Vec2 world, Vec2& out) const;
    Vec2 grab_{0, 0};
    Vec2 start_{0, 0};
    bool grabbing_ = false;
};

}  // namespace pf
