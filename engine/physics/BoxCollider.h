#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace engine {

// An axis-aligned box in world space.
struct Aabb {
  Vec3 min;
  Vec3 max;

  bool Intersects(const Aabb& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
};

// A box around its object: centre and size in the object's local space. Triggers report contacts
// instead of blocking; the object's layer takes part in layer masks.
class BoxCollider : public ComponentOf<BoxCollider> {
 public:
  Vec3 center;
  Vec3 size{1, 1, 1};
  bool isTrigger = false;

  BoxCollider() = default;
  BoxCollider(const BoxCollider& other);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  int layer() const;
  // The world box that holds the rotated and scaled collider.
  Aabb WorldBounds() const;
  // A new number each time the collider joins the physics world; 0 while it is out of it.
  uint32_t serial() const { return serial_; }
  void EngineSetSerial(uint32_t serial) { serial_ = serial; }

 private:
  uint32_t serial_ = 0;
};

}  // namespace engine
