#pragma once
#include "core/pool/Despawner.h"
#include "ride/endless/ItemEndless.h"

// Returns its pick-up to the pool once it is more than 20 behind or 300 ahead of the bike.
class ItemEndlessDespawner : public engine::ComponentOf<ItemEndlessDespawner, Orvane::Despawner<ItemEndless>> {
 public:
  void FixedUpdate() override;
};
