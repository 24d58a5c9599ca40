#pragma once
#include "core/pool/Spawner.h"
#include "core/ui/ScoreNearMiss.h"

namespace Orvane {

// The pool of the in-ride HUD's floating labels.
class ScoreAddUISpawner : public engine::ComponentOf<ScoreAddUISpawner, Spawner<ScoreNearMiss>> {
 public:
  // Returns every label under the pool's holder to the pool.
  void HideAllScore() {
    if (!PoolHolder) return;
    for (const auto& child : PoolHolder->children()) {
      if (auto* label = child->GetComponent<ScoreNearMiss>(); label && child->activeSelf()) Despawn(label);
    }
  }
};

}  // namespace Orvane
