#pragma once
// The base of the shapes an object can carry in the physics world. A collider
// follows its object's world transform (position, rotation, lossy scale) and
// reads the object's tag and layer; it is switched on and off on its own with
// Component::setEnabled. Concrete shapes: CircleCollider, BoxCollider,
// PolygonCollider.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace pf {

/// Which concrete shape a collider is (the physics world dispatches on it).
enum class ColliderKind { Circle, Box, Polygon };

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider&) = default;

    virtual ColliderKind kind() const = 0;

    /// Centre of the shape in the object's own space, in local units (scaled
    /// with the object like the shape itself).
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o) {
        offset_ = o;
        touchShape();
    }

    /// A trigger reports contacts but never pushes or is pushed. Hazard:
    /// changing it on a collider that is in the world ends its contacts and
    /// begins them again in the next step (its enter events come again).
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool t) {
        trigger_ = t;
        changed();
    }

    /// Bumped by every change of the shape's own values (the world compares it).
    std::uint64_t shapeVersion() const { return shapeVersion_; }

protected:
    void touchShape() {
        ++shapeVersion_;
        changed();
    }

private:
    /// The physics world looks at the object again at the next step.
    void changed() {
        if (!isCreated()) return;
        if (SceneObject::Watcher* w = object().watcher()) w->objectChanged();
    }

    Vec2 offset_{};
    bool trigger_ = false;
    std::uint64_t shapeVersion_ = 1;
};

}  // namespace pf
