#pragma once
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Queries of the current engine's physics world.
class Physics {
 public:
  static bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                      const Quat& orientation, float maxDistance, int layerMask = kAllLayers,
                      const GameObject* ignore = nullptr);
  static PhysicsWorld& World();
};

}  // namespace engine
