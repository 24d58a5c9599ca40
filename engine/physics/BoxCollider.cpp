/*
 * Keeps a box collider registered with the physics world while it is enabled, and computes the
 * world box that contact tests and casts work on. The bounds are computed afresh from the
 * transform on each call.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// serial_ is left at 0, since a copied serial would make Add take the new collider for one already
// registered.
BoxCollider::BoxCollider(const BoxCollider& other)
    : ComponentOf<BoxCollider>(other), center(other.center), size(other.size), isTrigger(other.isTrigger) {}

void BoxCollider::OnEnable() { Engine::Current().Get<PhysicsWorld>().Add(this); }

void BoxCollider::OnDisable() {
  // There may be no current engine during teardown.
  if (Engine* engine = Engine::TryCurrent()) engine->Get<PhysicsWorld>().Remove(this);
}

// Repeating the removal is harmless, because Remove ignores serial 0.
void BoxCollider::OnDestroy() { OnDisable(); }

int BoxCollider::layer() const { return gameObject()->layer; }

Aabb BoxCollider::WorldBounds() const {
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  // Mirrored (negative) scales must still give positive half sizes.
  Vec3 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
            std::fabs(size.z * scale.z) * 0.5f};
  Quat rotation = t.rotation();
  Vec3 mid = t.TransformPoint(center);
  // Extent of the rotated box along each world axis.
  Vec3 ax = rotation * Vec3{half.x, 0, 0};
  Vec3 ay = rotation * Vec3{0, half.y, 0};
  Vec3 az = rotation * Vec3{0, 0, half.z};
  Vec3 extent{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
              std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
  return {mid - extent, mid + extent};
}

}  // namespace engine
