#pragma once
#include "ride/endless/ItemEndless.h"

// Switches the bike's magnet on.
class MagnetItemEL : public engine::ComponentOf<MagnetItemEL, ItemEndless> {
 public:
  void OnCollide(engine::GameObject* bikeObject) override;
};
