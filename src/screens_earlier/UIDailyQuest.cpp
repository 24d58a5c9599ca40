/*
 * Shows the daily quests in a fixed set of rows taken from the layout. BindParts creates the quest
 * logic and the row components; SetUpUI then copies the stored quests into the rows, both when the
 * popup opens and after each claim, when the logic calls back through its screen reference.
 */
#include "screens_earlier/UIDailyQuest.h"

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIDaillyQuestLogic.h"
#include "screens_earlier/UIDailyQuestItem.h"

namespace Orvane {

void UIDailyQuest::BindParts(const ScreenParts& parts) {
  btnClose = parts.Get<engine::Button>("BtnClose");
  ListQuest = parts.Object("ListQuest");
  // Created before the loop because each row receives the logic in its own BindParts.
  questLogic = gameObject()->AddComponent<UIDaillyQuestLogic>();
  questLogic->screen = this;
  if (!ListQuest) return;
  for (size_t i = 0; i < ListQuest->childCount(); ++i) {
    engine::GameObject* row = ListQuest->GetChild(i);
    row->AddComponent<UIDailyQuestItem>()->BindParts(*row, questLogic.Get());
  }
}

void UIDailyQuest::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(btnClose);
  visit(ListQuest);
  visit(questLogic);
}

void UIDailyQuest::ShowStart() {
  PopupBase::ShowStart();
  if (DataManager::Instance()) SetUpUI();
}

void UIDailyQuest::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnClose.Get(), this, [this] { OnClose(); });
}

void UIDailyQuest::SetUpUI() {
  DataManager* data = DataManager::Instance();
  std::vector<DailyQuestModel>* quests = data ? data->GetDailyQuestList() : nullptr;
  if (!quests || !ListQuest) return;
  // Row and quest are matched by position. Rows beyond the quest list are left as they are, and
  // quests beyond the rows are not shown.
  for (size_t i = 0; i < ListQuest->childCount() && i < quests->size(); ++i) {
    if (auto* row = ListQuest->GetChild(i)->GetComponent<UIDailyQuestItem>()) row->SetUp((*quests)[i]);
  }
}

void UIDailyQuest::OnClose() {
  // Leaves by asking the UI manager for the garage, not by hiding the popup itself.
  if (UIManager* ui = UIManager::Instance()) ui->ShowGarage();
}

}  // namespace Orvane
