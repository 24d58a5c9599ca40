#pragma once

// Object layers of a race scene, for box casts.
struct RideLayers {
  static constexpr int Bike = 8;
  static constexpr int Bot = 9;
  static constexpr int Marker = 10;
  static constexpr int Mask(int layer) { return 1 << layer; }
};
