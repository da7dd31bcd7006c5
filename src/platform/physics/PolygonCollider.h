#pragma once
// A convex polygon collider (the hand's hexagon, for example). The world uses
// the convex hull of the points, shifted by the collider's offset.
#include <vector>

#include "platform/physics/Collider.h"

namespace pf {

class PolygonCollider : public ComponentOf<PolygonCollider, Collider> {
public:
    /// At most this many points are used (the physics engine's limit).
    static constexpr int kMaxPoints = 8;

    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Vec2> points) { setPoints(std::move(points)); }
    ColliderKind kind() const override { return ColliderKind::Polygon; }

    /// Points in local units, any winding. Hazard: more than kMaxPoints points
    /// are cut to the first kMaxPoints with a warning; fewer than three points
    /// (or points on one line) make a tiny square at the offset, with a warning.
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

    /// A regular polygon of n corners (3..kMaxPoints) with the given corner
    /// radius, the first corner straight up.
    static std::vector<Vec2> regular(int n, float radius);

private:
    std::vector<Vec2> points_;
};

}  // namespace pf
