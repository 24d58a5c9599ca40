/*
 * Fills the mode rows from the data manager's list each time the popup starts to show, and routes
 * a press to the screen of the chosen mode. BindParts gathers the widgets, SetupButtons ties each
 * button to its position, and SetUpUi writes into the rows from a copy kept in listMode. A press
 * does not use that copy: OnSelectMode looks the mode up again in the manager, so the lock is
 * judged on the manager's own record.
 */
#include "screens_earlier/UISelectMode.h"

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "ride/progression/Toast.h"
#include "screens_earlier/EarlierUi.h"

namespace Orvane {

namespace {

constexpr int kModeRows = 5;
constexpr float kToastSeconds = 3;

}  // namespace

void UISelectMode::BindParts(const ScreenParts& parts) {
  for (int i = 1; i <= kModeRows; ++i) {
    const std::string path = "Modes/Mode" + std::to_string(i);
    // Button and row are added in the same pass, so one index serves both lists.
    btnModes.emplace_back(parts.Get<engine::Button>(path));
    listModeTrans.push_back({parts.Get<engine::Image>(path + "/Thumb"), parts.Get<engine::Text>(path + "/Name"),
                             parts.Object(path + "/Lock"), parts.Get<engine::Text>(path + "/Lock/Text")});
  }
}

void UISelectMode::SetupButtons() {
  PopupBase::SetupButtons();
  for (size_t i = 0; i < btnModes.size(); ++i) {
    // The index is captured by value because presses come after the loop has ended; position 0
    // asks for ID 1, position 4 for ID 5.
    EarlierUi::OnClick(btnModes[i].Get(), this, [this, i] { OnSelectMode(static_cast<int>(i) + 1); });
  }
}

void UISelectMode::ShowStart() {
  PopupBase::ShowStart();
  SetUpUi();
}

void UISelectMode::SetUpUi() {
  DataManager* manager = data();
  const std::vector<ModeModel>* modes = manager ? manager->GetListMode() : nullptr;
  // Without a manager or a list the copy becomes empty, which hides the button of each row below.
  listMode = modes ? *modes : std::vector<ModeModel>{};
  for (size_t i = 0; i < listModeTrans.size(); ++i) {
    const ModeRow& row = listModeTrans[i];
    const bool listed = i < listMode.size();
    if (i < btnModes.size() && btnModes[i]) btnModes[i]->gameObject()->SetActive(listed);
    // With three modes, rows 3 and 4 are hidden and keep their old contents.
    if (!listed) continue;
    const ModeModel& mode = listMode[i];
    if (row.thumb) {
      row.thumb->sprite = mode.Thumb;
      row.thumb->SetNativeSize();
    }
    EarlierUi::SetText(row.name.Get(), mode.Name);
    EarlierUi::SetActive(row.lock.Get(), !mode.IsUnlock());
    if (!mode.IsUnlock()) EarlierUi::SetText(row.lockText.Get(), "Unlock at level " + std::to_string(mode.Price));
  }
}

void UISelectMode::OnSelectMode(int id) {
  DataManager* manager = data();
  const ModeModel* mode = manager ? manager->GetMode(id) : nullptr;
  UIManager* ui = UIManager::Instance();
  if (!mode || !ui) return;
  if (mode->Mode == MODE_TYPE::CAREER) {
    if (mode->IsUnlock()) ui->ShowSelectCareer();
    return;
  }
  if (mode->IsUnlock()) {
    ui->ShowSelectEndless(id);
  } else {
    ShowToast("Reach user level " + std::to_string(mode->Price) + " to unlock", kToastSeconds);
  }
}

void UISelectMode::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  for (auto& button : btnModes) visit(button);
  for (auto& row : listModeTrans) {
    visit(row.thumb);
    visit(row.name);
    visit(row.lock);
    visit(row.lockText);
  }
}

}  // namespace Orvane
