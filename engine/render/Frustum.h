#pragma once
#include "engine/render/Mat4.h"

namespace engine {

// The six planes of a camera's view volume, for skipping what it cannot see.
class Frustum {
 public:
  // From a projection * view matrix: the planes are in world space.
  explicit Frustum(const Mat4& viewProjection);
  bool IntersectsSphere(const Vec3& center, float radius) const;

 private:
  struct Plane {
    Vec3 normal;
    float d;
  };
  Plane planes_[6];
};

}  // namespace engine
