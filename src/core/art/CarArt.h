#pragma once
#include "engine/math/Color.h"
#include "engine/render/Model.h"

// Traffic car bodies, nose along +z, wheels on y = 0. Slot 0 "Body" takes the paint, slot 1 is
// the glass, slot 2 the tyres and trim, slot 3 the lamps.
class CarArt {
 public:
  enum class Body { Sedan, Hatchback, Suv, Van, Truck };
  static constexpr int kBodyCount = 5;

  static engine::Model Car(Body body, engine::Color paint);
  // A paint colour from the traffic palette; any index is taken round the palette.
  static engine::Color Paint(int index);
};
