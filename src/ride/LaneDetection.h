#pragma once
#include "engine/core/Component.h"

class BikeController;

// Which lane the bike is in: -1 and -2 on the opposite side (left of the centre line), 1 and 2 on
// its own side, the inner lane first.
class LaneDetection : public engine::ComponentOf<LaneDetection> {
 public:
  engine::Ref<BikeController> bike;
  float xBike = 0;
  int laneIndex = 0;

  void Awake() override;
  void FixedUpdate() override;
  void Refs(engine::RefVisitor& visit) override { visit(bike); }

  // The lane for x; exactly on a lane line, or off the road, the previous lane holds.
  static int LaneFor(float x, int previous);
};
