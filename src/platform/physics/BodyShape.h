#pragma once
// The geometry of one collider in its body's frame: the collider's local shape
// mapped through the object's world transform minus the body's turn. Used by
// the physics world; kept free of the physics engine so it can be tested alone.
#include <array>

#include "platform/Math.h"
#include "platform/physics/Collider.h"

namespace pf {

/// A 2x2 linear map [a b; c d].
struct Linear2 {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y, c * p.x + d * p.y}; }
    bool operator==(const Linear2&) const = default;
};

struct BodyShape {
    /// Shapes smaller than this (world units) are kept at this size, so a
    /// collider scaled to 0 still exists as a point-sized shape.
    static constexpr float kMinSize = 0.01f;

    bool isCircle = true;
    Vec2 center{};
    float radius = 0;
    int count = 0;  ///< polygon corners, counter-clockwise, convex
    std::array<Vec2, 8> points{};
};

/// Maps the collider's shape through `toBody` (the object's world linear part
/// seen from the body's frame) into a valid physics shape.
BodyShape buildBodyShape(const Collider& collider, const Linear2& toBody);

}  // namespace pf
