/*
 * Keeps the field's text and its focus. Edits, typed or made from code, go through Set, which
 * applies the limit, refreshes what is shown and raises the change event. Focus is requested from
 * the event system; the field's own flag changes in OnSelect and OnDeselect.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the other bytes
// counts code points.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CodePoints(const std::string& s) {
  size_t count = 0;
  for (char c : s) count += IsContinuationByte(c) ? 0 : 1;
  return count;
}

// The first `limit` code points of s.
std::string FirstCodePoints(const std::string& s, size_t limit) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!IsContinuationByte(s[i]) && count++ == limit) return s.substr(0, i);
  }
  return s;
}

}  // namespace

// Events and focus are left out, so a copy starts unfocused and with fresh events of its own.
InputField::InputField(const InputField& other)
    : ComponentOf(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      characterLimit(other.characterLimit),
      text_(other.text_) {}

void InputField::ActivateInputField() {
  if (IsInteractable()) EventSystem::Current().SetSelected(gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  Engine* engine = Engine::TryCurrent();
  // With no engine, or with another object selected, the field ends its own edit so that onEndEdit
  // is still raised.
  if (engine && engine->Get<EventSystem>().selected() == gameObject()) {
    engine->Get<EventSystem>().SetSelected(nullptr);
  } else {
    OnDeselect();
  }
}

void InputField::Type(const std::string& typed) {
  if (focused_ && IsInteractable()) SetText(text_ + typed);
}

void InputField::Backspace() {
  if (!focused_ || !IsInteractable() || text_.empty()) return;
  // Steps back to the character's first byte so that it goes as a whole: "aé" is 3 bytes, end
  // moves from 2 to 1, and "a" is left.
  size_t end = text_.size() - 1;
  while (end > 0 && IsContinuationByte(text_[end])) --end;
  SetText(text_.substr(0, end));
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() { focused_ = true; }

void InputField::OnDeselect() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field returns early instead of
  // raising it again.
  focused_ = false;
  onEndEdit.RaiseFrom(gameObject(), text_);
}

void InputField::Refs(RefVisitor& visit) {
  Selectable::Refs(visit);
  visit(textComponent);
  visit(placeholder);
}

void InputField::Set(const std::string& text, bool notify) {
  std::string limited = characterLimit > 0 && CodePoints(text) > static_cast<size_t>(characterLimit)
                            ? FirstCodePoints(text, characterLimit)
                            : text;
  // Compared after the cut, so typing into a field already at its limit raises no event.
  if (limited == text_) return;
  text_ = limited;
  ShowText();
  if (notify) onValueChanged.RaiseFrom(gameObject(), text_);
}

void InputField::ShowText() {
  if (Text* label = textComponent.Get()) {
    label->richText = false;
    label->text = text_;
  }
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

}  // namespace engine
