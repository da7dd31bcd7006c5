#pragma once
// The rectangle of an interface element. The object's transform places the
// pivot: the local position is the anchored position, relative to the
// parent's pivot. Anchors decide how the size follows the parent's rectangle:
// along an axis whose two anchors differ the size is the parent's size times
// their distance plus sizeDelta; where they are equal it is sizeDelta. Sizes
// are in interface units, turned into world units by the objects' scales
// (the interface root usually carries the canvas scale).
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

class RectArea : public ComponentOf<RectArea> {
public:
    Vec2 sizeDelta{100, 100};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};  ///< 0..1 inside the rectangle; (0.5, 0.5) the centre

    RectArea() = default;
    explicit RectArea(Vec2 size) : sizeDelta(size) {}

    /// The size in interface units after the anchors.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// Sets the size keeping the anchors (sizeDelta absorbs the difference).
    void setSize(Vec2 s);
    void setWidth(float w);
    void setHeight(float h);

    /// The object's local x and y.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    /// The rectangle relative to the pivot in local units: x, y of the
    /// bottom-left corner and the size.
    Vec2 localMin() const;
    Vec2 localMax() const;

    /// The four corners in world space, through the object's world placement:
    /// bottom-left, top-left, top-right, bottom-right (z the object's depth).
    std::array<Vec3, 4> worldCorners() const;
    /// Whether a world point (x, y) lies inside the (possibly rotated) rectangle.
    bool containsWorldPoint(Vec2 world) const;
    /// A world point in this rectangle's local units, relative to the pivot.
    Vec2 worldToLocal(Vec2 world) const;

private:
    Vec2 parentSize() const;
};

}  // namespace pf
