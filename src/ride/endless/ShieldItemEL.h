#pragma once
#include "ride/endless/ItemEndless.h"

// Switches the bike's shield on.
class ShieldItemEL : public engine::ComponentOf<ShieldItemEL, ItemEndless> {
 public:
  void OnCollide(engine::GameObject* bikeObject) override;
};
