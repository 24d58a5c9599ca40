#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

struct DailyQuestModel;
class UIDaillyQuestLogic;

// One row of the daily-quest screen: name, progress, rewards and the claim buttons.
class UIDailyQuestItem : public engine::ComponentOf<UIDailyQuestItem> {
 public:
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> RewardCash;
  engine::Ref<engine::Text> RewardGold;
  engine::Ref<engine::Text> Progress;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Button> btnClaim2X;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<UIDaillyQuestLogic> logic;
  // The ID of the quest on show (0: none).
  int curQuest = 0;

  // Finds the row's parts under row and wires its buttons to logic.
  void BindParts(engine::GameObject& row, UIDaillyQuestLogic* questLogic);

  void SetUp(const DailyQuestModel& quest);
  void UpdateBtnClaim(const DailyQuestModel& quest);
  void OnClaim();
  void OnClaim2XAds();

  // The row's title for a quest; unchanged (nullopt) for a type without one.
  static std::optional<std::string> QuestName(const DailyQuestModel& quest);
  static std::string ProgressText(const DailyQuestModel& quest);

  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
