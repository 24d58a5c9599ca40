#pragma once
#include "core/pool/PoolObject.h"
#include "engine/core/Component.h"

namespace Orvane {

class BulletDespawner;

// A pooled projectile of the pool test harness: flies forward speed units per second.
class Bullet : public engine::ComponentOf<Bullet, PoolObject> {
 public:
  float speed = 10;
  engine::Ref<BulletDespawner> despawn;

  void Update() override;
  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
