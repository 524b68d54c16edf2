// A rectangle in the scene's plane with its own orientation and size: the world shape of
// a 2D box collider. Physics2D builds one per collider each step and runs its point,
// ray and overlap queries on them.
#pragma once

#include <optional>

#include "platform/base/VectorMath.hpp"

namespace lirabelle {

struct OrientedBox {
    Vector2 center;
    Vector2 halfExtents;        // half width along axisX, half height along axisY (>= 0)
    Vector2 axisX{1.0f, 0.0f};  // unit vectors of the box's own axes
    Vector2 axisY{0.0f, 1.0f};

    // Edges count as inside.
    bool contains(Vector2 point) const;
    // Distance along the ray (origin + t * direction, t >= 0, direction need not be unit)
    // to the first point of the box, in units of |direction|; 0 when the ray starts
    // inside. Empty when the ray misses or the direction is zero.
    std::optional<float> raycast(Vector2 origin, Vector2 direction) const;
    // Separating-axis test; touching edges count as overlapping.
    bool overlaps(const OrientedBox& other) const;
};

}  // namespace lirabelle
