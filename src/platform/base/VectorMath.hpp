// Vector operations the input, UI and physics code needs beyond the basic ones of
// Vector2: division, in-place sums, dot product and length.
#pragma once

#include <cmath>

#include "platform/base/Vector2.hpp"

namespace lirabelle {

constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
constexpr Vector2& operator+=(Vector2& a, Vector2 b) {
    a.x += b.x;
    a.y += b.y;
    return a;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) {
    a.x -= b.x;
    a.y -= b.y;
    return a;
}
constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace lirabelle
