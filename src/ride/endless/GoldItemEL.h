#pragma once
#include "ride/endless/ItemEndless.h"

// Gems: one or two for the ride.
class GoldItemEL : public engine::ComponentOf<GoldItemEL, ItemEndless> {
 public:
  void OnCollide(engine::GameObject* bikeObject) override;
};
