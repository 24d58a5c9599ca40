/*
 * Translates between a UI object's properties and four plain floats, so that animation code can
 * treat position, scale, rotation, alpha, color and active state alike. Reading fills unused slots
 * with 0 and falls back to a default when the component is absent; writing then changes nothing.
 * Both directions must keep the same slot order and the same choice of component.
 */
#include "engine/ui/AnimatedProperty.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

AnimatedValue ReadAnimated(const GameObject& object, AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::AnchoredPosition: {
      const auto* rect = object.GetComponent<RectTransform>();
      Vec2 p = rect ? rect->anchoredPosition() : Vec2{};
      return {p.x, p.y, 0, 0};
    }
    case AnimatedProperty::LocalScale: {
      Vec3 s = object.transform().localScale;
      return {s.x, s.y, s.z, 0};
    }
    case AnimatedProperty::RotationZ: {
      float z = object.transform().localEulerAngles().z;
      // Folds angles above 180 to the negative side, so 350 reads as -10 and a small turn across
      // zero stays small in numbers.
      return {z > 180 ? z - 360 : z, 0, 0, 0};
    }
    case AnimatedProperty::Alpha: {
      // A canvas group takes precedence over graphics, here and in WriteAnimated; with neither,
      // the object reads as opaque.
      if (const auto* group = object.GetComponent<CanvasGroup>()) return {group->alpha, 0, 0, 0};
      const auto* graphic = object.GetComponent<Graphic>();
      return {graphic ? graphic->color.a : 1, 0, 0, 0};
    }
    case AnimatedProperty::Color: {
      const auto* graphic = object.GetComponent<Graphic>();
      Color c = graphic ? graphic->color : Color::White();
      return {c.r, c.g, c.b, c.a};
    }
    case AnimatedProperty::Active:
      return {object.activeSelf() ? 1.0f : 0.0f, 0, 0, 0};
  }
  // Reached only for a value outside the enumerators; gives four zeros.
  return {};
}

void WriteAnimated(GameObject& object, AnimatedProperty property, const AnimatedValue& v) {
  switch (property) {
    case AnimatedProperty::AnchoredPosition:
      if (auto* rect = object.GetComponent<RectTransform>()) rect->SetAnchoredPosition({v[0], v[1]});
      break;
    case AnimatedProperty::LocalScale:
      object.transform().localScale = {v[0], v[1], v[2]};
      break;
    case AnimatedProperty::RotationZ:
      // Sets x and y to 0, so any tilt around those axes is lost.
      object.transform().SetLocalEulerAngles({0, 0, v[0]});
      break;
    case AnimatedProperty::Alpha:
      if (auto* group = object.GetComponent<CanvasGroup>()) {
        group->alpha = v[0];
      } else {
        // Writes to all graphics found on the object, although reading takes the value of just
        // one.
        for (Graphic* graphic : object.GetComponents<Graphic>()) graphic->color.a = v[0];
      }
      break;
    case AnimatedProperty::Color:
      for (Graphic* graphic : object.GetComponents<Graphic>()) graphic->color = {v[0], v[1], v[2], v[3]};
      break;
    case AnimatedProperty::Active:
      // The switch happens past the middle of a 0 to 1 animation: exactly 0.5 is still off.
      object.SetActive(v[0] > 0.5f);
      break;
  }
}

}  // namespace engine
