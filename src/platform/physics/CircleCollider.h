#pragma once
// A circle collider: a radius around the collider's offset.
#include "platform/physics/Collider.h"

namespace pf {

class CircleCollider : public ComponentOf<CircleCollider, Collider> {
public:
    CircleCollider() = default;
    explicit CircleCollider(float radius) : radius_(radius) {}
    ColliderKind kind() const override { return ColliderKind::Circle; }

    /// Radius in local units. In the world it is scaled by the larger of the
    /// object's absolute lossy x and y scales. Negative values count as their size.
    float radius() const { return radius_; }
    void setRadius(float r) {
        radius_ = r;
        touchShape();
    }

private:
    float radius_ = 0.5f;
};

}  // namespace pf
