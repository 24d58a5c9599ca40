#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

class RectTransform;

// Something drawn in a UI rectangle: the base of images and texts. A graphic that is a raycast
// target takes pointer hits inside its rectangle.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  bool IsHitBy(Vec2 screenPoint) const;
};

}  // namespace engine
