#pragma once
#include "engine/core/Component.h"
#include "ride/IBikeCollidable.h"

// A checkpoint along the road: passing it counts one more in the in-ride calculator.
class CheckPoint : public engine::ComponentOf<CheckPoint>, public IBikeCollidable {
 public:
  void OnCollide(engine::GameObject* bike) override;
};
