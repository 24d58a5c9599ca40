#pragma once
#include "core/pool/Despawner.h"
#include "core/ui/ScoreNearMiss.h"

namespace Orvane {

// Returns a floating label to its pool 1.5 s (game time) after it appeared.
class ScoreAddUiDespawner : public engine::ComponentOf<ScoreAddUiDespawner, Despawner<ScoreNearMiss>> {
 public:
  static constexpr float timeDespawn = 1.5f;

  void OnEnable() override { StartRoutine(Despawner<ScoreNearMiss>::Despawn(timeDespawn)); }
};

}  // namespace Orvane
