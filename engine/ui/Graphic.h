#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class RectTransform;

// Something drawn in a UI rectangle: the base of images and texts. A graphic that is a raycast
// target takes pointer hits inside its rectangle (see EventSystem).
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
};

}  // namespace engine
