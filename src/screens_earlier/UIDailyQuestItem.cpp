/*
 * Fills one quest row and passes its claim taps to the shared logic object. BindParts has to run
 * first, because it looks up the row's parts and wires the buttons. SetUp then writes the texts
 * and the bar and ends in UpdateBtnClaim, which chooses between the progress display and the claim
 * buttons. The row keeps the quest's ID and not the model, so a tap hands that ID to the logic.
 */
#include "screens_earlier/UIDailyQuestItem.h"

#include <optional>

#include "core/data/DailyQuestModel.h"
#include "engine/core/GameObject.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIDaillyQuestLogic.h"

namespace Orvane {

namespace {

// Null for a missing child as well as for a child without a T, so a layout that lacks a part
// leaves that Ref null.
template <class T>
T* Part(engine::GameObject& row, const std::string& path) {
  engine::GameObject* object = row.FindChild(path);
  return object ? object->GetComponent<T>() : nullptr;
}

// Rewards go by position: SetUp reads index 0 as cash and index 1 as gold, so a quest with a
// single reward shows "-" for gold.
std::string RewardValue(const DailyQuestModel& quest, size_t index) {
  return index < quest.rewards.size() ? std::to_string(quest.rewards[index].Value) : "-";
}

}  // namespace

void UIDailyQuestItem::BindParts(engine::GameObject& row, UIDaillyQuestLogic* questLogic) {
  Name = Part<engine::Text>(row, "Name");
  RewardCash = Part<engine::Text>(row, "RewardCash");
  RewardGold = Part<engine::Text>(row, "RewardGold");
  Progress = Part<engine::Text>(row, "ProgressGroup/Progress");
  imgProgress = Part<engine::Image>(row, "ProgressGroup/Bar/Fill");
  btnClaim = Part<engine::Button>(row, "BtnClaim");
  btnClaim2X = Part<engine::Button>(row, "BtnClaim2X");
  logic = questLogic;
  EarlierUi::OnClick(btnClaim.Get(), this, [this] { OnClaim(); });
  EarlierUi::OnClick(btnClaim2X.Get(), this, [this] { OnClaim2XAds(); });
}

void UIDailyQuestItem::Refs(engine::RefVisitor& visit) {
  visit(Name);
  visit(RewardCash);
  visit(RewardGold);
  visit(Progress);
  visit(btnClaim);
  visit(btnClaim2X);
  visit(imgProgress);
  visit(logic);
}

std::optional<std::string> UIDailyQuestItem::QuestName(const DailyQuestModel& quest) {
  const std::string target = EarlierUi::Number(quest.Target);
  switch (quest.Type) {
    case DailyQuestType::Nearmiss:
      return "Near-miss " + target + " cars";
    case DailyQuestType::RideRange:
      return "Ride " + target + " km";
    case DailyQuestType::One_Way:
      return "Play on one way " + target + " times";
    case DailyQuestType::Two_Way:
      return "Play on two way " + target + " times";
    case DailyQuestType::Endless:
    case DailyQuestType::TimeTrial:
    case DailyQuestType::FreeRide:
      return "Play mode " + std::string(EnumName(quest.Type)) + " " + target + " times";
    default:
      return std::nullopt;
  }
}

std::string UIDailyQuestItem::ProgressText(const DailyQuestModel& quest) {
  // Ridden distance is the one progress value shown with a decimal; the target goes through Number
  // for all types.
  const std::string progress = quest.Type == DailyQuestType::RideRange ? EarlierUi::Fixed(quest.CurProgress, 1)
                                                                       : EarlierUi::Number(quest.CurProgress);
  return progress + "/" + EarlierUi::Number(quest.Target);
}

void UIDailyQuestItem::SetUp(const DailyQuestModel& quest) {
  curQuest = quest.Id;
  if (std::optional<std::string> name = QuestName(quest)) EarlierUi::SetText(Name.Get(), *name);
  EarlierUi::SetText(Progress.Get(), ProgressText(quest));
  // A target of 0 or less shows a full bar, which also avoids a division by zero.
  EarlierUi::SetFill(imgProgress.Get(), quest.Target > 0 ? quest.CurProgress / quest.Target : 1.0f);
  EarlierUi::SetText(RewardCash.Get(), RewardValue(quest, 0));
  EarlierUi::SetText(RewardGold.Get(), RewardValue(quest, 1));
  UpdateBtnClaim(quest);
}

void UIDailyQuestItem::UpdateBtnClaim(const DailyQuestModel& quest) {
  const bool reached = quest.CurProgress >= quest.Target;
  // The text's parent is ProgressGroup, which holds the bar too, so both vanish together. With a
  // target of 5, progress 4 shows the group and progress 5 replaces it with the claim buttons.
  if (Progress) EarlierUi::SetActive(Progress->gameObject()->parent(), !reached);
  for (engine::Button* button : {btnClaim.Get(), btnClaim2X.Get()}) {
    if (!button) continue;
    button->gameObject()->SetActive(reached);
    // A claimed quest keeps its buttons in view but they no longer react.
    button->interactable = !quest.isClaim;
  }
}

void UIDailyQuestItem::OnClaim() {
  if (logic) logic->OnClaim(curQuest, 1);
}

void UIDailyQuestItem::OnClaim2XAds() {
  if (logic) logic->OnClaim2XAds(curQuest);
}

}  // namespace Orvane
