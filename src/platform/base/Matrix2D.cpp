/*
 * Inverts an affine map and compares two maps entry by entry.
 */
#include "platform/base/Matrix2D.hpp"

#include <cmath>

namespace lirabelle {

Matrix2D Matrix2D::inverse() const {
    float det = determinant();
    if (std::fabs(det) < 1e-12f) return identity();
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the inverted 2x2 part applied to (tx, ty), negated: scale 2 with tx =
    // 6 gives scale 0.5 with tx = -3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

bool nearlyEqual(const Matrix2D& m, const Matrix2D& n, float tol) {
    return std::fabs(m.a - n.a) <= tol && std::fabs(m.b - n.b) <= tol && std::fabs(m.c - n.c) <= tol &&
           std::fabs(m.d - n.d) <= tol && std::fabs(m.tx - n.tx) <= tol && std::fabs(m.ty - n.ty) <= tol;
}

}  // namespace lirabelle
