#pragma once
// A box collider: an axis-aligned rectangle in the object's own space, centred
// on the collider's offset; it turns, scales and mirrors with the object.
#include "platform/physics/Collider.h"

namespace pf {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 size) : size_(size) {}
    ColliderKind kind() const override { return ColliderKind::Box; }

    /// Full width and height in local units (not half sizes).
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) {
        size_ = s;
        touchShape();
    }

private:
    Vec2 size_{1, 1};
};

}  // namespace pf
