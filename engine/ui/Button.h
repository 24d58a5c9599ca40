#pragma once
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when clicked while interactable. Listeners are added with Subscribe (an id),
// removed with Unsubscribe(id) and all at once with Clear; a copy starts without listeners.
class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
 public:
  Button() = default;
  Button(const Button& other) : ComponentOf(other) {}
  Button& operator=(const Button&) = delete;

  Event<> onClick{"onClick"};

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
