#pragma once
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Orvane {

// Lets the player change the name the top bar shows.
class InputNameUI : public engine::ComponentOf<InputNameUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "InputNameUI";
  static constexpr size_t kMaxNameLength = 16;
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::InputField> nameInputField;
  engine::Ref<engine::Button> confirmButton, closeButton;

  // The name as it is stored: white space trimmed from both ends, at most kMaxNameLength
  // characters (UTF-8 code points); empty when nothing is left.
  static std::string CleanName(const std::string& typed);

  void OnConfirm();
  void OnClose();

 protected:
  void SetupButtons() override;
  void ShowStart() override;
};

}  // namespace Orvane
