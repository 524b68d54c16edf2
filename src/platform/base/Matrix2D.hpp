// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. The local-to-scene map of
// a GameObject, which the compositor, hit tests and physics use to place things.
#pragma once

#include "platform/base/Vector2.hpp"

namespace lirabelle {

struct Matrix2D {
    float a = 1.0f, b = 0.0f;  // image of the x axis
    float c = 0.0f, d = 1.0f;  // image of the y axis
    float tx = 0.0f, ty = 0.0f;

    static constexpr Matrix2D identity() { return {}; }
    static constexpr Matrix2D translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    // this after o: (this * o)(p) == this(o(p)).
    constexpr Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 applyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float determinant() const { return a * d - b * c; }
    // The inverse map; the identity when this one is singular (a zero scale).
    Matrix2D inverse() const;
};

bool nearlyEqual(const Matrix2D& m, const Matrix2D& n, float tolerance = 1e-4f);

}  // namespace lirabelle
