#pragma once
#include "engine/core/Component.h"
#include "engine/physics/TriggerHandler.h"

// The bike's trigger: whatever it enters that can be collided with (on the object or above it)
// hears of it, with the bike's own object.
class BikeCollisionHandler : public engine::ComponentOf<BikeCollisionHandler>, public engine::TriggerHandler {
 public:
  void OnTriggerEnter(engine::BoxCollider& other) override;
};
