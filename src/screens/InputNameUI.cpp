/*
 * Shows the stored player name for editing and writes back a cleaned one. Confirming passes the
 * field's text through CleanName, saves it, refreshes the top bar and closes through OnClose, so
 * both ways out release the drag block.
 */
#include "screens/InputNameUI.h"

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "screens/Rotation.h"
#include "screens/ScreenButtons.h"
#include "screens/UITop.h"

namespace Orvane {

namespace {

// Tests plain ASCII characters, so the bytes of a multi-byte UTF-8 character never count as space.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
// UTF-8 continuation bytes have the top bits 10. Of the two bytes of "é", C3 and A9, only A9
// matches, so the letter counts once.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string InputNameUI::CleanName(const std::string& typed) {
  size_t begin = 0, end = typed.size();
  while (begin < end && IsSpace(typed[begin])) ++begin;
  while (end > begin && IsSpace(typed[end - 1])) --end;
  std::string name = typed.substr(begin, end - begin);
  size_t codePoints = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    // The test succeeds at the first byte of the 17th character, and cutting just before it never
    // splits a character. Fifteen letters, a space and an "X" are cut to 16 characters, and the
    // trim below then leaves 15.
    if (!IsContinuationByte(name[i]) && codePoints++ == kMaxNameLength) {
      name.resize(i);
      break;
    }
  }
  // Cutting may leave spaces at the new end.
  while (!name.empty() && IsSpace(name.back())) name.pop_back();
  return name;
}

void InputNameUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(confirmButton.Get(), this, &InputNameUI::OnConfirm);
  ScreenButtons::OnClick(closeButton.Get(), this, &InputNameUI::OnClose);
}

void InputNameUI::ShowStart() {
  PopupBase::ShowStart();
  if (DataManager* manager = data(); manager && nameInputField) {
    nameInputField->SetTextWithoutNotify(manager->playerModel().name);
  }
}

void InputNameUI::OnConfirm() {
  const std::string name = CleanName(nameInputField ? nameInputField->text() : std::string());
  // A blank name is refused and the popup stays open with the old name kept.
  if (name.empty()) return;
  if (DataManager* manager = data()) {
    manager->playerModel().name = name;
    manager->Save();
  }
  UIManager* ui = UIManager::Instance();
  if (UITop* top = ui ? ui->GetUI<UITop>() : nullptr) top->UpdateInfo();
  OnClose();
}

void InputNameUI::OnClose() {
  Rotation::BlockDrag(false);
  Hide();
}

void InputNameUI::BindParts(const ScreenParts& parts) {
  nameInputField = parts.Get<engine::InputField>("Panel/nameInputField");
  confirmButton = parts.Get<engine::Button>("Panel/confirmButton");
  closeButton = parts.Get<engine::Button>("Panel/closeButton");
  // The field's limit is 32, twice the stored maximum, so CleanName still has to cut.
  if (nameInputField) nameInputField->characterLimit = static_cast<int>(kMaxNameLength) * 2;
}

}  // namespace Orvane
