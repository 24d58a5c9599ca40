#pragma once
#include "core/data/GameEnums.h"

class BikeController;

// Switches the ride's idle features on for a ride when RideExtras asks for them: the ghost track
// (recorded, saved at the end and replayed beside the player) and the endless pick-ups.
class RideIdleFeatures {
 public:
  // The ride's bike is placed.
  static void OnRideStart(BikeController& bike, MODE_TYPE mode);
  // The ride completed or failed.
  static void OnRideEnd();
};
