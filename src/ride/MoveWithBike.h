#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

class BikeController;

// Keeps its object at a fixed offset from the bike, at each physics step.
class MoveWithBike : public engine::ComponentOf<MoveWithBike> {
 public:
  engine::Ref<BikeController> bike;
  engine::Vec3 offSet;
  engine::Vec3 moveVector{-4.1f, 5.1f, 191};

  void FixedUpdate() override;
  void Refs(engine::RefVisitor& visit) override { visit(bike); }
};
