/*
 * Answers point, ray and overlap queries by projecting onto box axes, where a box shrinks to an
 * interval around its centre. Projections are compared directly with the half extents, so the axes
 * must be unit vectors at right angles. The ray query asks the point test first and works out
 * slabs only for a start outside.
 */
#include "platform/base/OrientedBox.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lirabelle {
namespace {
constexpr float kEpsilon = 1e-4f;
}

bool OrientedBox::contains(Vector2 point) const {
    const Vector2 d = point - center;
    return std::fabs(dot(d, axisX)) <= halfExtents.x + kEpsilon && std::fabs(dot(d, axisY)) <= halfExtents.y + kEpsilon;
}

std::optional<float> OrientedBox::raycast(Vector2 origin, Vector2 direction) const {
    if (contains(origin)) {
        return 0.0f;
    }
    if (direction.x == 0.0f && direction.y == 0.0f) {
        return std::nullopt;
    }
    // Slab test in the box's own frame.
    const Vector2 rel = origin - center;
    const float o[2] = {dot(rel, axisX), dot(rel, axisY)};
    const float d[2] = {dot(direction, axisX), dot(direction, axisY)};
    const float h[2] = {halfExtents.x, halfExtents.y};
    // Starting at 0 drops a box behind the ray, whose tMax is negative.
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 2; ++i) {
        // Parallel to this pair of edges: the ray is either outside them all along or not limited
        // by them, and dividing would blow up.
        if (std::fabs(d[i]) < 1e-12f) {
            if (std::fabs(o[i]) > h[i]) {
                return std::nullopt;
            }
            continue;
        }
        // With half extent 1, start -3 and direction 2, the ray enters at t1 = 1 and leaves at t2
        // = 2.
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) {
            return std::nullopt;
        }
    }
    return tMin;
}

bool OrientedBox::overlaps(const OrientedBox& b) const {
    const Vector2 axes[4] = {axisX, axisY, b.axisX, b.axisY};
    const Vector2 d = b.center - center;
    for (const Vector2& axis : axes) {
        // Half the length of each box's shadow on the axis; one axis with a gap between the
        // shadows proves the boxes apart.
        const float ra = halfExtents.x * std::fabs(dot(axisX, axis)) + halfExtents.y * std::fabs(dot(axisY, axis));
        const float rb = b.halfExtents.x * std::fabs(dot(b.axisX, axis)) + b.halfExtents.y * std::fabs(dot(b.axisY, axis));
        if (std::fabs(dot(d, axis)) > ra + rb + kEpsilon) {
            return false;
        }
    }
    return true;
}

}  // namespace lirabelle
