#pragma once
#include "engine/math/Color.h"

namespace engine {

// The sky, ambient light and fog a scene is drawn in.
struct Atmosphere {
  Color skyColor{0.35f, 0.55f, 0.85f};      // overhead
  Color horizonColor{0.70f, 0.80f, 0.90f};  // at the horizon
  Color ambientLight{0.40f, 0.40f, 0.45f};
  bool fog = false;
  Color fogColor{0.70f, 0.80f, 0.90f};
  float fogStartDistance = 50;
  float fogEndDistance = 400;
};

}  // namespace engine
