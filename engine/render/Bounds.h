#pragma once
#include <algorithm>

#include "engine/math/Vec3.h"

namespace engine {

// An axis-aligned box; empty until a point is added.
struct Bounds {
  Vec3 min{1e30f, 1e30f, 1e30f};
  Vec3 max{-1e30f, -1e30f, -1e30f};

  bool empty() const { return min.x > max.x; }
  void Add(const Vec3& p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  Vec3 center() const { return empty() ? Vec3{} : (min + max) * 0.5f; }
  Vec3 size() const { return empty() ? Vec3{} : max - min; }
  // The radius of the sphere around center() that holds the box.
  float radius() const { return size().Length() * 0.5f; }
};

}  // namespace engine
