/*
 * Builds, combines and inverts 4 x 4 matrices stored column by column, so entry (row, c) is m[c *
 * 4 + row] and the translation sits in m[12] to m[14]. The builders set only the entries they
 * change and rely on a default Mat4 being the identity. In a product the right-hand matrix acts
 * first: projection * view takes a world point into the camera's space, then into clip space.
 */
#include "engine/render/Mat4.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mat4 Mat4::Translation(const Vec3& t) {
  Mat4 r;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

Mat4 Mat4::Scale(const Vec3& s) {
  Mat4 r;
  r.m[0] = s.x;
  r.m[5] = s.y;
  r.m[10] = s.z;
  return r;
}

Mat4 Mat4::Rotation(const Quat& q) {
  // The columns of a rotation matrix are the places where it takes the three axes.
  Vec3 x = q * Vec3::Right();
  Vec3 y = q * Vec3::Up();
  Vec3 z = q * Vec3::Forward();
  Mat4 r;
  r.m[0] = x.x, r.m[1] = x.y, r.m[2] = x.z;
  r.m[4] = y.x, r.m[5] = y.y, r.m[6] = y.z;
  r.m[8] = z.x, r.m[9] = z.y, r.m[10] = z.z;
  return r;
}

// Equals Translation * Rotation * Scale without the two full products: stretching each rotation
// column by its own factor scales before turning, and the translation comes last.
Mat4 Mat4::TRS(const Vec3& t, const Quat& r, const Vec3& s) {
  Mat4 out = Rotation(r);
  for (int row = 0; row < 3; ++row) {
    out.at(row, 0) *= s.x;
    out.at(row, 1) *= s.y;
    out.at(row, 2) *= s.z;
  }
  out.m[12] = t.x;
  out.m[13] = t.y;
  out.m[14] = t.z;
  return out;
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
  // Degrees * pi / 360 is half the angle in radians; 90 degrees gives tan 45, so f is 1.
  float f = 1.0f / std::tan(fovYDegrees * 3.14159265358979f / 360.0f);
  Mat4 r;
  r.m[0] = f / aspect;
  r.m[5] = f;
  // With m[14], maps z = -nearPlane to depth -1 and z = -farPlane to 1 after the division by w.
  // The two planes must differ.
  r.m[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
  // Puts -z into w, so dividing by w shrinks what is farther away; m[15] must then lose its 1.
  r.m[11] = -1;
  r.m[14] = 2 * farPlane * nearPlane / (nearPlane - farPlane);
  r.m[15] = 0;
  return r;
}

// Maps left..right and bottom..top to -1..1: with left 0 and right 1920, x = 480 becomes 0.5 - 1 =
// -0.5. Opposite sides must differ.
Mat4 Mat4::Orthographic(float left, float right, float bottom, float top) {
  Mat4 r;
  r.m[0] = 2 / (right - left);
  r.m[5] = 2 / (top - bottom);
  r.m[10] = -1;
  r.m[12] = -(right + left) / (right - left);
  r.m[13] = -(top + bottom) / (top - bottom);
  return r;
}

Mat4 Mat4::View(const Vec3& position, const Quat& rotation) {
  // Undoes the camera's placement in reverse order: first back to the origin, then the turn.
  Mat4 inverse = Rotation(rotation.Inverse()) * Translation(-position);
  // Cameras look along +z but Perspective expects what is ahead at negative z, so z is mirrored: a
  // point 5 ahead lands at z = -5 and gets w = 5.
  return Scale({1, 1, -1}) * inverse;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, c);
      r.at(row, c) = sum;
    }
  }
  return r;
}

// Takes w as 1 and ignores the bottom row, so it suits matrices such as TRS and View, not a
// perspective projection.
Vec3 Mat4::TransformPoint(const Vec3& p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation but keeps any scale, so a unit vector may not stay one.
Vec3 Mat4::TransformDirection(const Vec3& d) const {
  return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
          m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

// A column's length is the stretch along its axis. The largest is what a bounding sphere needs:
// scale (1, 3, 2) turns radius 2 into 6.
float Mat4::MaxScale() const {
  float sx = Vec3{m[0], m[1], m[2]}.Length();
  float sy = Vec3{m[4], m[5], m[6]}.Length();
  float sz = Vec3{m[8], m[9], m[10]}.Length();
  return std::max({sx, sy, sz});
}

// Covers the upper left 3 x 3 part: negative when the matrix mirrors, as View does, and zero when
// it flattens. Scale (2, 3, -1) gives -6 under any rotation.
float Mat4::Determinant3() const {
  return m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
         m[8] * (m[1] * m[6] - m[5] * m[2]);
}

Mat4 Mat4::Inverse() const {
  // Holds the transposed cofactors, which become the inverse once divided by the determinant.
  float inv[16];
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
  // The first column times the matching cofactors is the determinant, so no further products of
  // three are needed.
  float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
  Mat4 out;
  // A matrix with determinant zero has no inverse; the zero scale gives a zero matrix instead of a
  // division by zero.
  float scale = det != 0 ? 1.0f / det : 0.0f;
  for (int i = 0; i < 16; ++i) out.m[i] = inv[i] * scale;
  return out;
}

}  // namespace engine
