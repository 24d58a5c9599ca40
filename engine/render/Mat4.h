#pragma once
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

// A 4x4 matrix in column-major order (m[column * 4 + row]), as OpenGL reads it.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 Identity() { return {}; }
  static Mat4 Translation(const Vec3& t);
  static Mat4 Scale(const Vec3& s);
  static Mat4 Rotation(const Quat& q);
  // Translation * Rotation * Scale.
  static Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s);
  // A right-handed OpenGL projection looking down -z; fovY in degrees.
  static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
  // Canvas pixels (origin bottom left) to clip space.
  static Mat4 Orthographic(float left, float right, float bottom, float top);
  // The view of a camera at position with rotation, in the engine's left-handed world
  // (+z forward), converted to OpenGL's right-handed eye space.
  static Mat4 View(const Vec3& position, const Quat& rotation);

  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }

  Mat4 operator*(const Mat4& o) const;
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const;
  Vec3 TranslationPart() const { return {m[12], m[13], m[14]}; }
  // The largest scale the matrix applies along any of its axes.
  float MaxScale() const;
  // The determinant of the rotation and scale part: negative when the matrix mirrors.
  float Determinant3() const;
  // The inverse; all zeros for a matrix that has none.
  Mat4 Inverse() const;
};

}  // namespace engine
