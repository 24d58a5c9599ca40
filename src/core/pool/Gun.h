#pragma once
#include "core/pool/Bullet.h"
#include "core/pool/BulletSpawner.h"
#include "engine/core/Component.h"

namespace Orvane {

// Pool test harness: the Q key fires a pooled bullet from the shoot point along its forward.
class Gun : public engine::ComponentOf<Gun> {
 public:
  engine::Ref<BulletSpawner> bulletSpawner;
  engine::Ref<Bullet> bullet;
  engine::Ref<engine::GameObject> shootPoint;

  void Awake() override;
  void Update() override;
  void Shooting();
  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
