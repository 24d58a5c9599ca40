/*
 * Builds, combines and interpolates rotations. Products apply the right-hand factor first, so
 * parent * child yields a child's world rotation. Inverse and the vector product rely on unit
 * length, which they do not check or restore.
 */
#pragma once
#include <cmath>

#include "engine/math/Vec3.h"

namespace engine {

// A unit quaternion for rotations. Euler angles are in degrees, applied Z, then X, then Y.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quat Identity() { return {}; }

  static Quat AngleAxis(float degrees, const Vec3& axis) {
    Vec3 n = axis.Normalized();
    // Quaternions hold half the angle: 90 degrees about Up gives y and w of about 0.707.
    float half = degrees * 0.5f * 3.14159265358979f / 180.0f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
  }

  static Quat Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts on a vector first, which yields the Z, X, Y order.
    return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) * AngleAxis(zDeg, Vec3::Forward());
  }
  static Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

  Quat operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }

  // Gives the same result as q * v * inverse(q), worked out with two cross products.
  Vec3 operator*(const Vec3& v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
  }

  // Negating the vector part inverts a quaternion only when its length is 1.
  Quat Inverse() const { return {-x, -y, -z, w}; }

  // Degrees, each in 0..360.
  Vec3 EulerAngles() const {
    constexpr float kDeg = 180.0f / 3.14159265358979f;
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN, so the pitch is pinned
    // to 90 degrees with its sign.
    float ex = std::fabs(sinX) >= 1.0f ? std::copysign(90.0f, sinX) : std::asin(sinX) * kDeg;
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kDeg;
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kDeg;
    // An angle of -90 comes back as 270.
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
  }

  static Quat Slerp(Quat a, Quat b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one takes the shorter way round.
    if (dot < 0) { b = {-b.x, -b.y, -b.z, -b.w}; dot = -dot; }
    // Nearly equal rotations make sin(theta) approach zero, so this case blends linearly and
    // restores unit length instead of dividing by it.
    if (dot > 0.9995f) {
      Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
      float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
      return {r.x / len, r.y / len, r.z / len, r.w / len};
    }
    float theta = std::acos(dot);
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
  }

  constexpr bool operator==(const Quat& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

}  // namespace engine
