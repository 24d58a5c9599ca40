#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

// A line the player types into. A click focuses it (it becomes the event system's selected
// object); typing goes in while it is focused; losing focus (a press elsewhere, Return)
// raises onEndEdit. The text shows as plain text, the placeholder only while it is empty.
// characterLimit counts characters (UTF-8 code points); 0 is no limit.
class InputField : public ComponentOf<InputField, Selectable>, public IPointerClickHandler {
 public:
  InputField() = default;
  InputField(const InputField& other);
  InputField& operator=(const InputField&) = delete;

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;
  Event<const std::string&> onValueChanged{"onValueChanged"};
  Event<const std::string&> onEndEdit{"onEndEdit"};

  const std::string& text() const { return text_; }
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  void Type(const std::string& typed);
  void Backspace();

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnEnable() override { ShowText(); }
  void OnDisable() override { DeactivateInputField(); }
  void Refs(RefVisitor& visit) override;

 private:
  void Set(const std::string& text, bool notify);
  void ShowText();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
