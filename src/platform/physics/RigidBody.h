#pragma once
// A rigid body makes its object's colliders one moving body. Without one, an
// object's colliders are static colliders that code may still move (they are
// pushed into the world before each step) and that still get contacts with
// every other collider, moving or not.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace pf {

class PhysicsWorld;

enum class BodyType {
    Static,     ///< never moved by the world; code may move it
    Kinematic,  ///< moved by its velocity only, pushes dynamic bodies, never pushed
    Dynamic,    ///< moved by velocity, gravity and contacts with solid colliders
};

/// Constraints as bit flags: freeze(Freeze::Position | Freeze::Rotation).
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    Position = 3,
    Rotation = 4,
    All = 7,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Freeze operator&(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr Freeze operator~(Freeze a) { return static_cast<Freeze>(~static_cast<std::uint8_t>(a) & 7u); }

class RigidBody : public ComponentOf<RigidBody> {
public:
    RigidBody() = default;
    explicit RigidBody(BodyType type) : type_(type) {}
    RigidBody(const RigidBody&) = default;

    /// Hazard: changing the type of a body in the world re-creates it, so its
    /// contacts end and begin again in the next step.
    BodyType type() const { return type_; }
    void setType(BodyType t) {
        type_ = t;
        changed();
    }

    /// Linear velocity in world units per second. After every step it holds the
    /// body's velocity as the world left it; frozen axes read 0. A static body
    /// keeps the value but does not move.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) {
        velocity_ = v;
        ++velocityVersion_;
        changed();
    }

    /// Multiplies the world's gravity for this body (the world's gravity is 0
    /// by default: the field is seen from above).
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s) {
        gravityScale_ = s;
        changed();
    }

    /// Frozen axes are not moved by the world (velocity, gravity or pushes);
    /// code may still move the object. A body frozen in both position axes
    /// pushes unfrozen bodies out of it as if it were very heavy.
    Freeze constraints() const { return frozen_; }
    void setConstraints(Freeze f) {
        frozen_ = f & Freeze::All;
        changed();
    }
    void freeze(Freeze f) { setConstraints(frozen_ | f); }
    void unfreeze(Freeze f) { setConstraints(frozen_ & ~f); }
    bool isFrozen(Freeze f) const { return (frozen_ & f) == f && f != Freeze::None; }

    std::uint64_t velocityVersion() const { return velocityVersion_; }

private:
    friend class PhysicsWorld;
    /// The physics world looks at the object again at the next step.
    void changed() {
        if (!isCreated()) return;
        if (SceneObject::Watcher* w = object().watcher()) w->objectChanged();
    }
    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_{};
    float gravityScale_ = 1.0f;
    Freeze frozen_ = Freeze::None;
    std::uint64_t velocityVersion_ = 0;
};

}  // namespace pf
