#pragma once
#include "core/pool/Despawner.h"
#include "ride/BotController.h"

// Returns its car to the pool once it is too far behind or ahead of the bike.
class BotDespawner : public engine::ComponentOf<BotDespawner, Orvane::Despawner<BotController>> {
 public:
  void FixedUpdate() override;
};
