/*
 * Gives game code static access to the current engine's physics world, passing each query on
 * unchanged, so the results follow whichever engine is current.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"

namespace engine {

PhysicsWorld& Physics::World() { return Engine::Current().Get<PhysicsWorld>(); }

bool Physics::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                      const Quat& orientation, float maxDistance, int layerMask, const GameObject* ignore) {
  return World().BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, layerMask, ignore);
}

}  // namespace engine
