#pragma once
#include "engine/core/Component.h"
#include "ride/IBikeCollidable.h"

// A road part's marker near its start: the part behind it can go.
class StartPoint : public engine::ComponentOf<StartPoint>, public IBikeCollidable {
 public:
  void OnCollide(engine::GameObject* bike) override;
};
