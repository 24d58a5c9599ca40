#pragma once
#include "engine/core/Component.h"
#include "ride/progression/IDailyQuestProgress.h"

namespace Orvane {

struct DailyQuestModel;
class UIDailyQuest;

// The three daily quests behind the earlier quest screen, by list position 0, 1, 2 (IDs 1, 2, 3):
// a near-miss quest, a ride-distance quest and a play quest. Their state lives in the data
// manager's quest list; nothing here saves but a claim.
class UIDaillyQuestLogic : public engine::ComponentOf<UIDaillyQuestLogic>, public IDailyQuestProgress {
 public:
  // The new-day draw, each with progress 0 and unclaimed.
  void RandomNearMissQuest();
  void RandomRideQuest();
  void RandomPlayQuest();
  void RandomQuestNewDay();

  void UpdateNearMissQuest(int num) override;
  void UpdateRideQuest(float dis) override;
  void UpdatePlayQuest(const LevelModel& level) override;

  // Grants the quest's cash and gold rewards times xFactor and marks it claimed; a quest that is
  // not yet at its target, or already claimed, grants nothing.
  void OnClaim(int questId, int xFactor);
  // The double claim: the quest's rewarded ad, then OnClaim with factor 2 once the reward is earned.
  void OnClaim2XAds(int questId);
  // A quest with ID 1, 2 or 3 at or past its target and not claimed.
  bool HasCompletedQuestToClaim() const;

  static bool IsClaimable(const DailyQuestModel& quest);

  engine::Ref<UIDailyQuest> screen;
  void Refs(engine::RefVisitor& visit) override { visit(screen); }

 private:
  static DailyQuestModel* QuestAt(size_t position);
  static void Draw(int questId, int minTarget, int maxTarget, int cashPerTarget);
};

}  // namespace Orvane
