/*
 * Sends clicks and setters through Set, which updates the state and mark before raising the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Refs(RefVisitor& visit) {
  Selectable::Refs(visit);
  visit(graphic);
}

void Toggle::Set(bool on, bool notify) {
  // Setting the present state again raises nothing.
  if (isOn_ == on) return;
  isOn_ = on;
  ShowGraphic();
  if (notify) onValueChanged.RaiseFrom(gameObject(), isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

}  // namespace engine
