#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class RectTransform;

// Something drawn in a UI rectangle: the base of images and texts. A graphic that is a raycast
// target takes pointer hits inside its rectangle (see EventSystem).
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;

  // Adds what this graphic draws to the draw list, given the item of its whole rectangle: that item alone,
  // unless the graphic draws pieces of its own.
  virtual void AppendDrawItems(const UiDrawItem& whole, std::vector<UiDrawItem>& out) const { out.push_back(whole); }
};

}  // namespace engine
