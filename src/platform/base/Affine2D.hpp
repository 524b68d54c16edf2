// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. The compositor's
// draw commands carry one from a quad's own space to device pixels (y down); the scene
// renderer builds them from object transforms and the canvas.
#pragma once

#include <cmath>

namespace lirabelle {

struct Affine2D {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    static constexpr Affine2D identity() { return {}; }
    static constexpr Affine2D translate(double x, double y) { return {1.0, 0.0, 0.0, 1.0, x, y}; }
    static constexpr Affine2D scale(double sx, double sy) { return {sx, 0.0, 0.0, sy, 0.0, 0.0}; }
    // Counter-clockwise on a y-up plane, clockwise on screen (y down).
    static Affine2D rotate(double radians) {
        const double co = std::cos(radians), si = std::sin(radians);
        return {co, si, -si, co, 0.0, 0.0};
    }

    // Canvas units (origin bottom-left, y up) to device pixels (origin top-left, y down)
    // at `scale` pixels per unit: the canvas scaler's factor and the device height.
    static constexpr Affine2D yUpToDevice(double scale, double deviceHeight) {
        return {scale, 0.0, 0.0, -scale, 0.0, deviceHeight};
    }

    // (A * B)(p) == A(B(p)): B applies first.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
                b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr void apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
    constexpr double determinant() const { return a * d - b * c; }
    // The inverse; identity when the transform is singular (callers skip those draws).
    Affine2D inverse() const {
        const double det = determinant();
        if (std::abs(det) < 1e-12) return {};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    bool axisAligned() const { return b == 0.0 && c == 0.0; }

    friend constexpr bool operator==(const Affine2D&, const Affine2D&) = default;
};

}  // namespace lirabelle
