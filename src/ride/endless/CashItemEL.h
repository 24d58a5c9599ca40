#pragma once
#include "ride/endless/ItemEndless.h"

// Coins: 20 to 50 of them for the ride; drawn to the bike while its magnet is on.
class CashItemEL : public engine::ComponentOf<CashItemEL, ItemEndless> {
 public:
  float disMagnetActive = 30;
  float MagnetPower = 40;

  void Update() override;
  void OnCollide(engine::GameObject* bikeObject) override;
};
