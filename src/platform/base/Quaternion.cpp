/*
 * Builds rotations from angles in degrees, combines and applies them, and reads the angles back.
 * Building and reading share one order, z then x then y, so a change to one needs the same change
 * in the other. Reading angles, rotating and comparing assume unit length.
 */
#include "platform/base/Quaternion.hpp"

#include <cmath>
#include <numbers>

namespace lirabelle {
namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

Quaternion axisAngle(float ax, float ay, float az, float degrees) {
    // A quaternion holds half the angle: 90 degrees about z gives z and w of about 0.707.
    float h = degrees * kDeg * 0.5f;
    float s = std::sin(h);
    return {ax * s, ay * s, az * s, std::cos(h)};
}

float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Rounding noise just below a full turn reads as 0: -0.0001 would otherwise come out as
    // 359.9999.
    if (d >= 359.9995f) d = 0.0f;
    return d;
}

}  // namespace

Quaternion Quaternion::eulerZ(float degrees) { return axisAngle(0, 0, 1, degrees); }

Quaternion Quaternion::euler(float xDegrees, float yDegrees, float zDegrees) {
    return axisAngle(0, 1, 0, yDegrees) * axisAngle(1, 0, 0, xDegrees) * axisAngle(0, 0, 1, zDegrees);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::rotate(const Vector3& v) const {
    // v + 2w(q x v) + 2 q x (q x v)
    float cx = y * v.z - z * v.y, cy = z * v.x - x * v.z, cz = x * v.y - y * v.x;
    float ccx = y * cz - z * cy, ccy = z * cx - x * cz, ccz = x * cy - y * cx;
    return {v.x + 2.0f * (w * cx + ccx), v.y + 2.0f * (w * cy + ccy), v.z + 2.0f * (w * cz + ccz)};
}

Quaternion Quaternion::inverse() const {
    // Dividing by the squared length inverts a quaternion that is not quite unit too; an all-zero
    // one gives the identity.
    float n = x * x + y * y + z * z + w * w;
    if (n <= 0.0f) return {};
    return {-x / n, -y / n, -z / n, w / n};
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m02 = 2.0f * (x * z + w * y);
    float m12 = 2.0f * (y * z - w * x);
    float m22 = 1.0f - 2.0f * (x * x + y * y);
    float m10 = 2.0f * (x * y + w * z);
    float m11 = 1.0f - 2.0f * (x * x + z * z);
    float m00 = 1.0f - 2.0f * (y * y + z * z);
    float m20 = 2.0f * (x * z - w * y);
    float sx = -m12;
    // Rounding can push the sine just past 1, where asin returns NaN.
    sx = sx > 1.0f ? 1.0f : (sx < -1.0f ? -1.0f : sx);
    float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.9999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and can't be told apart.
        // All of the turn goes to y: euler(90, 30, 10) reads back as about (90, 20, 0).
        ay = std::atan2(-m20, m00);
        az = 0.0f;
    }
    return {wrapDegrees(ax / kDeg), wrapDegrees(ay / kDeg), wrapDegrees(az / kDeg)};
}

bool sameRotation(const Quaternion& a, const Quaternion& b, float tolerance) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(dot) - 1.0f) <= tolerance;
}

}  // namespace lirabelle
