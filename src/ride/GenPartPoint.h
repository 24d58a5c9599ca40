#pragma once
#include "engine/core/Component.h"
#include "ride/IBikeCollidable.h"

// A road part's marker that lays the next part.
class GenPartPoint : public engine::ComponentOf<GenPartPoint>, public IBikeCollidable {
 public:
  void OnCollide(engine::GameObject* bike) override;
};
