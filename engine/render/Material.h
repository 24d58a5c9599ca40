#pragma once
#include <map>
#include <string>

#include "engine/math/Color.h"

namespace engine {

// A named surface colour. A mesh's vertices name the material slot they take their colour from.
// A material also holds named colour inputs, as a shader's properties: the one named
// colorProperty is the surface colour itself.
struct Material {
  std::string name;
  Color color = Color::White();
  std::string colorProperty = "_Color";
  std::map<std::string, Color> colors = {};

  void SetColor(const std::string& property, const Color& value) {
    if (property == colorProperty) {
      color = value;
    } else {
      colors[property] = value;
    }
  }
  // White for an input never set.
  Color GetColor(const std::string& property) const {
    if (property == colorProperty) return color;
    auto it = colors.find(property);
    return it == colors.end() ? Color::White() : it->second;
  }
};

}  // namespace engine
