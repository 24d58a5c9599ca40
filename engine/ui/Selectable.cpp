/*
 * Combines the control's own flag, its active state and its canvas groups' state into one answer.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::StateAt(gameObject()).interactable;
}

}  // namespace engine
