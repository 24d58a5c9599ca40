#pragma once
#include "core/data/GameEnums.h"

// The mode questions the ride asks of the player's data and of the level being ridden.
class RideMode {
 public:
  // The player's current mode is time trial.
  static bool IsTimeTrial();
  // The mode of the level the in-ride calculator holds; NONE without one.
  static MODE_TYPE RideModeOfCalculator();
  // A crash on career levels 1 to 3 of LIBERTY is revived for free.
  static bool FreeReviveOnCrash();
  // The player's current mode is relax with the traffic density at 0: no traffic at all.
  static bool IsRelaxWithoutTraffic();
  // In relax, the seconds added to every spawn interval for the chosen density; 0 elsewhere.
  static float RelaxSpawnDelay();
};
