#pragma once
#include "engine/core/Component.h"
#include "ride/IBikeCollidable.h"

// The finish line: crossing it completes the level.
class FinishPoint : public engine::ComponentOf<FinishPoint>, public IBikeCollidable {
 public:
  void OnCollide(engine::GameObject* bike) override;
};
