/*
 * Answers pointer hit tests through the RectTransform on the same object; without one, the graphic
 * is not hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::IsHitBy(Vec2 screenPoint) const {
  const RectTransform* rect = rectTransform();
  return rect && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace engine
