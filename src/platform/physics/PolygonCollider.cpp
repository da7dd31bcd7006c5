/*
 * Stores a polygon's corners, cut to the limit, before calling touchShape(); regular() builds
 * lists that already fit that limit.
 */
#include "platform/physics/PolygonCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"

namespace pf {

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    if (points.size() > static_cast<std::size_t>(kMaxPoints)) {
        Log::warning("Polygon collider with " + std::to_string(points.size()) + " points: only the first " +
                     std::to_string(kMaxPoints) + " are used");
        points.resize(kMaxPoints);
    }
    // Only warns: the short list is still stored, so points() returns it unchanged.
    if (points.size() < 3) Log::warning("Polygon collider with fewer than 3 points: a tiny square is used");
    points_ = std::move(points);
    touchShape();
}

std::vector<Vec2> PolygonCollider::regular(int n, float radius) {
    n = std::clamp(n, 3, kMaxPoints);
    std::vector<Vec2> out;
    out.reserve(static_cast<std::size_t>(n));
    const float step = 2.0f * 3.14159265358979323846f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        float a = step * static_cast<float>(i);
        // Negating the sine makes corners run counterclockwise from the top: n = 4, radius 1 gives
        // about (0, 1), (-1, 0), (0, -1), (1, 0).
        out.push_back({-std::sin(a) * radius, std::cos(a) * radius});
    }
    return out;
}

}  // namespace pf
