/*
 * Cuts six planes out of a matrix and tests spheres against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& m) {
  auto row = [&](int r) { return Vec3{m.at(r, 0), m.at(r, 1), m.at(r, 2)}; };
  auto w = [&](int r) { return m.at(r, 3); };
  for (int i = 0; i < 3; ++i) {
    for (int side = 0; side < 2; ++side) {
      float sign = side == 0 ? 1.0f : -1.0f;
      // Clip space keeps -w <= x, y, z <= w, so the last row plus or minus row i is a plane facing
      // inwards.
      Vec3 n = row(3) + row(i) * sign;
      float d = w(3) + w(i) * sign;
      float len = n.Length();
      // Unit normals make the plane test a true distance, comparable with a radius.
      planes_[i * 2 + side] = {n / len, d / len};
    }
  }
}

bool Frustum::IntersectsSphere(const Vec3& center, float radius) const {
  for (const Plane& p : planes_) {
    if (Vec3::Dot(p.normal, center) + p.d < -radius) return false;
  }
  // Near a corner, a sphere just outside can still pass.
  return true;
}

}  // namespace engine
