#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

class BoxCollider;
class Engine;
class GameObject;
class Rigidbody;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;
  Vec3 point;
};

// Every layer.
constexpr int kAllLayers = ~0;

// The engine's physics: moves the bodies and finds the new trigger contacts after each fixed
// step, and answers box casts. An engine service (Engine::Get<PhysicsWorld>()).
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec3 gravity{0, -9.81f, 0};

  void Add(BoxCollider* collider);
  void Remove(BoxCollider* collider);
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);

  // One fixed step: integrate the bodies, then report the pairs that started touching.
  void Step(float dt);

  // Sweeps a box of the given half-extents and orientation from center along direction up to
  // maxDistance, against colliders (triggers included) on the layers of layerMask. Colliders on
  // ignore and its children are skipped. A collider already overlapping the box at the start is
  // hit at distance 0. Fills hit with the nearest collider.
  bool BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
               const Quat& orientation, float maxDistance, int layerMask = kAllLayers,
               const GameObject* ignore = nullptr) const;

  size_t colliderCount() const { return colliders_.size(); }

 private:
  void FindContacts();
  void Deliver(BoxCollider& self, BoxCollider& other);

  Engine& engine_;
  int hookId_ = 0;
  uint32_t nextSerial_ = 1;
  std::vector<BoxCollider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<uint64_t> touching_;  // sorted pair keys of the last step
};

}  // namespace engine
