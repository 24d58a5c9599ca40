#pragma once
#include <string>

#include "engine/math/Color.h"

namespace engine {

// A named surface colour. A mesh's vertices name the material slot they take their colour from.
struct Material {
  std::string name;
  Color color = Color::White();
};

}  // namespace engine
