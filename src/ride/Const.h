#pragma once

// The road's shared numbers.
struct Const {
  static const float xLane1;  // x of the inner lane; the opposite inner lane is -xLane1
  static const float xLane2;  // x of the outer lane; the opposite outer lane is -xLane2
  static const float zKm;     // distance units per kilometre
  static const float disDespawnBehind;
  static const float disDespawnAhead;
  static const float disSpawn;
  static const float MagnetTime;
  static const float ShieldTime;
};
