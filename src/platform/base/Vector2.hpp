// A point, offset or size in 2D with float components; y grows upwards. Used by the
// rectangle transforms of UI objects (anchors, pivots, sizes in canvas units).
#pragma once

namespace lirabelle {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
};

}  // namespace lirabelle
