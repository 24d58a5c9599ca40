#pragma once
#include "engine/core/Component.h"

namespace engine {

class Graphic;

// The base of the controls the player works (buttons, toggles, sliders, drop-downs, input
// fields). A control acts only while it is interactable and every canvas group above it allows
// interaction; it still takes hits (and so blocks what is under it) when it does not.
class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;

  bool IsInteractable() const;

  // Called by the event system when the control becomes or stops being the selected object.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

  void Refs(RefVisitor& visit) override { visit(targetGraphic); }
};

}  // namespace engine
