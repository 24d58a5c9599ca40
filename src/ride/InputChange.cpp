/*
 * Sets the tilt gain when editing of a text field ends. Start subscribes, falling back to its own
 * object's InputField, and OnDestroy unsubscribes because the handler holds a pointer to this
 * object.
 */
#include "ride/InputChange.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "ride/InputController.h"

void InputChange::Start() {
  if (!field) field = engine::Ref<engine::InputField>(GetComponent<engine::InputField>());
  if (field) subscription_ = field->onEndEdit.Subscribe([this](const std::string& text) { OnEndEdit(text); });
}

void InputChange::OnDestroy() {
  // An id of 0 means that nothing was subscribed.
  if (field && subscription_ != 0) field->onEndEdit.Unsubscribe(subscription_);
}

// Text that is not a number leaves the gain as it was.
void InputChange::OnEndEdit(const std::string& text) {
  float gain = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), gain);
  // The whole text must be a number: 1.5 passes, while 1.5x, a leading space or an empty field is
  // refused.
  if (error != std::errc() || end != text.data() + text.size()) return;
  if (InputController* input = InputController::Instance()) input->tiltSensitivity = gain;
}
