/*
 * Turns a collider's local geometry, passed through a linear map, into a circle or a convex
 * polygon. The collider's kind selects a builder; the box and polygon builders map their corners
 * first and then share one hull step, which fixes winding and drops surplus corners. Input that is
 * too small or not finite gives a minimum-size shape instead of an error.
 */
#include "platform/physics/BodyShape.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PolygonCollider.h"

namespace pf {

namespace {

// Positive when o, a, b turn left, zero when they lie on one line: (0,0), (1,0), (1,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A square of the minimum size: what a collapsed or broken polygon becomes.
void tinySquare(BodyShape& s, Vec2 c) {
    if (!finite(c)) c = {};
    const float h = BodyShape::kMinSize * 0.5f;
    s.isCircle = false;
    s.count = 4;
    s.points = {Vec2{c.x - h, c.y - h}, Vec2{c.x + h, c.y - h}, Vec2{c.x + h, c.y + h}, Vec2{c.x - h, c.y + h}};
}

// Convex hull (monotone chain) of at most 8 points, counter-clockwise, without
// repeated or collinear corners; the physics engine rejects anything else.
void hullInto(BodyShape& s, const Vec2* in, int n) {
    std::array<Vec2, 8> p{};
    int m = 0;
    Vec2 sum{};
    for (int i = 0; i < n; ++i) {
        // A NaN would break the ordering std::sort relies on, so such points are dropped before
        // sorting.
        if (!finite(in[i])) continue;
        p[static_cast<std::size_t>(m++)] = in[i];
        sum = sum + in[i];
    }
    Vec2 centroid = m > 0 ? sum * (1.0f / static_cast<float>(m)) : Vec2{};
    std::sort(p.begin(), p.begin() + m, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::array<Vec2, 16> h{};
    int k = 0;
    for (int i = 0; i < m; ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // Walks back along the upper side. The lower bound k + 1 keeps this pass from popping corners
    // of the finished lower chain.
    for (int i = m - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    int count = k > 1 ? k - 1 : k;  // the last point repeats the first
    float area2 = 0;
    float shortest = 1e30f;
    for (int i = 0; i < count; ++i) {
        Vec2 a = h[i], b = h[(i + 1) % count];
        area2 += a.x * b.y - a.y * b.x;
        shortest = std::min(shortest, (b - a).length());
    }
    // The engine welds corners closer than a few thousandths and needs a real area.
    if (count < 3 || count > 8 || area2 * 0.5f < BodyShape::kMinSize * BodyShape::kMinSize ||
        shortest < BodyShape::kMinSize * 0.5f) {
        // One thin side is enough to get here: a 1 x 0.004 box has area to spare, but its 0.004
        // side is under 0.005, so the whole box becomes a 0.01 square.
        tinySquare(s, centroid);
        return;
    }
    s.isCircle = false;
    s.count = count;
    for (int i = 0; i < count; ++i) s.points[static_cast<std::size_t>(i)] = h[i];
}

BodyShape circleShape(const Collider& col, const Linear2& m) {
    const auto& c = static_cast<const CircleCollider&>(col);
    BodyShape s;
    // Lengths of the mapped x and y axes, so rotation and mirroring drop out: a=0, b=-2, c=3, d=0
    // gives sx 3 and sy 2, and a radius of 0.5 becomes 1.5.
    float sx = std::sqrt(m.a * m.a + m.c * m.c);
    float sy = std::sqrt(m.b * m.b + m.d * m.d);
    s.isCircle = true;
    s.center = m.apply(c.offset());
    if (!finite(s.center)) s.center = {};
    float r = std::fabs(c.radius()) * std::max(sx, sy);
    s.radius = std::isfinite(r) ? std::max(r, BodyShape::kMinSize * 0.5f) : BodyShape::kMinSize * 0.5f;
    return s;
}

BodyShape boxShape(const Collider& col, const Linear2& m) {
    const auto& b = static_cast<const BoxCollider&>(col);
    Vec2 o = b.offset();
    float hx = std::fabs(b.size().x) * 0.5f, hy = std::fabs(b.size().y) * 0.5f;
    Vec2 corners[4] = {m.apply({o.x - hx, o.y - hy}), m.apply({o.x + hx, o.y - hy}), m.apply({o.x + hx, o.y + hy}),
                       m.apply({o.x - hx, o.y + hy})};
    BodyShape s;
    // A mirroring map reverses the corner order; the hull restores counter-clockwise.
    hullInto(s, corners, 4);
    return s;
}

BodyShape polygonShape(const Collider& col, const Linear2& m) {
    const auto& p = static_cast<const PolygonCollider&>(col);
    Vec2 pts[8];
    int n = std::min(static_cast<int>(p.points().size()), 8);
    // The offset is added before mapping, so it scales and turns with the points.
    for (int i = 0; i < n; ++i) pts[i] = m.apply(p.points()[static_cast<std::size_t>(i)] + p.offset());
    BodyShape s;
    if (n < 3) {
        tinySquare(s, m.apply(p.offset()));
        return s;
    }
    hullInto(s, pts, n);
    return s;
}

using Builder = BodyShape (*)(const Collider&, const Linear2&);
// Indexed by ColliderKind.
constexpr Builder kBuilders[] = {circleShape, boxShape, polygonShape};
static_assert(std::size(kBuilders) == 3);

}  // namespace

BodyShape buildBodyShape(const Collider& collider, const Linear2& toBody) {
    // Each builder downcasts unchecked, so the table order must match the enum.
    return kBuilders[static_cast<int>(collider.kind())](collider, toBody);
}

}  // namespace pf
