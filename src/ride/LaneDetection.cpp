/*
 * Each physics step turns the bike's x into a lane index, passing the last index back in so that
 * LaneFor can hold it between lanes.
 */
#include "ride/LaneDetection.h"

#include "engine/core/GameObject.h"
#include "ride/BikeController.h"

void LaneDetection::Awake() {
  engine::GameObject* parent = gameObject()->parent();
  engine::GameObject* grandparent = parent ? parent->parent() : nullptr;
  // The bike is expected two levels up; without it FixedUpdate does nothing and laneIndex stays 0.
  if (grandparent) bike = engine::Ref<BikeController>(grandparent->GetComponent<BikeController>());
}

void LaneDetection::FixedUpdate() {
  BikeController* b = bike.Get();
  if (!b) return;
  xBike = b->GetPosition().x;
  laneIndex = LaneFor(xBike, laneIndex);
}

int LaneDetection::LaneFor(float x, int previous) {
  if (x > -3.4f && x < 0) return -1;
  if (x > 0 && x < 3.4f) return 1;
  if (x > -6.8f && x < -3.4f) return -2;
  if (x > 3.4f && x < 6.8f) return 2;
  return previous;
}
