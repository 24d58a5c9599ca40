/*
 * Passes a pointer click on to the onClick listeners, unless the button is not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.RaiseFrom(gameObject());
}

}  // namespace engine
