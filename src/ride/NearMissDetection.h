#pragma once
#include "engine/core/Component.h"
#include "ride/IBikeCollidable.h"

class BikeController;
class BotController;

// One of the two zones beside a traffic car ("Left" or "Right"): passing through it fast enough
// counts a near miss on that side.
class NearMissDetection : public engine::ComponentOf<NearMissDetection>, public IBikeCollidable {
 public:
  engine::Ref<BotController> bot;
  engine::Ref<BikeController> bike;

  void Start() override;
  void Refs(engine::RefVisitor& visit) override;
  void OnCollide(engine::GameObject* bikeObject) override;
};
