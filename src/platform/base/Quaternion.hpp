// A rotation as a unit quaternion (x, y, z, w). Objects turn about the screen axis (z,
// in degrees); a mirrored part is the half turn about the vertical axis, (0, -1, 0, 0).
// Owned by value in every GameObject's transform; the records store the four numbers.
#pragma once

#include "platform/base/Vector3.hpp"

namespace lirabelle {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }
    // The mirror of a part: half turn about y, which flips x on screen.
    static constexpr Quaternion mirrorY() { return {0.0f, -1.0f, 0.0f, 0.0f}; }
    // Turn about the screen axis, counter-clockwise for positive degrees.
    static Quaternion eulerZ(float degrees);
    // Turns about x, y and z in degrees, applied z first, then x, then y.
    static Quaternion euler(float xDegrees, float yDegrees, float zDegrees);

    Quaternion operator*(const Quaternion& o) const;  // o first, then *this
    Vector3 rotate(const Vector3& v) const;
    Quaternion inverse() const;
    // Euler angles in degrees (0 to 360), the inverse of euler().
    Vector3 eulerAngles() const;

    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

// Equal as rotations within a small tolerance (q and -q are the same turn).
bool sameRotation(const Quaternion& a, const Quaternion& b, float tolerance = 1e-4f);

}  // namespace lirabelle
