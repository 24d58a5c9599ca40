/*
 * Draws, advances and pays out three daily quests held in the data manager's list. A new day
 * resets each quest's target, progress, claim flag and first reward; the Update methods then add
 * progress, and OnClaim pays once the target is reached. Draws and claims find a quest by ID,
 * while updates go by list position, so the list must keep IDs 1, 2 and 3 in that order. Both
 * claim routes end in OnClaim, the one place that grants rewards and saves.
 */
#include "screens_earlier/UIDaillyQuestLogic.h"

#include "core/data/DataManager.h"
#include "core/pool/EnumHelper.h"
#include "engine/core/Random.h"
#include "ride/LevelController.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIDailyQuest.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

constexpr int kNearMissQuest = 1;
constexpr int kRideQuest = 2;
constexpr int kPlayQuest = 3;
constexpr int kPlayTarget = 2;
constexpr int kCashPerPlay = 1500;

// NONE stands for an ID without an ad, and OnClaim2XAds stops on it.
ADTYPE DoubleClaimAd(int questId) {
  switch (questId) {
    case kNearMissQuest:
      return ADTYPE::X2_DAILY_QUEST_1;
    case kRideQuest:
      return ADTYPE::X2_DAILY_QUEST_2;
    case kPlayQuest:
      return ADTYPE::X2_DAILY_QUEST_3;
    default:
      return ADTYPE::NONE;
  }
}

void Restart(DailyQuestModel& quest, int target, int cash) {
  quest.Target = static_cast<float>(target);
  quest.CurProgress = 0;
  quest.isClaim = false;
  // Only the first reward's amount is rewritten; further rewards keep their values.
  if (!quest.rewards.empty()) quest.rewards[0].Value = cash;
}

// Either source is enough: the level's own road or that of the controller's current endless level.
// Without a controller only the level counts.
bool RoadIs(const LevelModel& level, ROAD_TYPE road) {
  const LevelController* controller = LevelController::Instance();
  return level.RoadType == road || (controller && controller->curEndLessLevel.RoadType == road);
}

}  // namespace

// The pointer refers into the quest list itself, so changes through it alter the stored quest. It
// is null when the list is absent or too short.
DailyQuestModel* UIDaillyQuestLogic::QuestAt(size_t position) {
  DataManager* data = DataManager::Instance();
  std::vector<DailyQuestModel>* quests = data ? data->GetDailyQuestList() : nullptr;
  return quests && position < quests->size() ? &(*quests)[position] : nullptr;
}

void UIDaillyQuestLogic::Draw(int questId, int minTarget, int maxTarget, int cashPerTarget) {
  DataManager* data = DataManager::Instance();
  DailyQuestModel* quest = data ? data->GetDailyQuest(questId) : nullptr;
  if (!quest) return;
  // The upper bound of Range is exclusive, hence the + 1 to make maxTarget reachable. For the
  // near-miss quest this gives 5 to 10, and a draw of 7 pays 7 * 100 = 700.
  const int target = engine::Random::Shared().Range(minTarget, maxTarget + 1);
  Restart(*quest, target, target * cashPerTarget);
}

void UIDaillyQuestLogic::RandomNearMissQuest() { Draw(kNearMissQuest, 5, 10, 100); }

void UIDaillyQuestLogic::RandomRideQuest() { Draw(kRideQuest, 2, 5, 500); }

void UIDaillyQuestLogic::RandomPlayQuest() {
  DataManager* data = DataManager::Instance();
  DailyQuestModel* quest = data ? data->GetDailyQuest(kPlayQuest) : nullptr;
  if (!quest) return;
  // The target is fixed at 2 plays, worth 2 * 1500 = 3000 cash; only the type is random.
  Restart(*quest, kPlayTarget, kPlayTarget * kCashPerPlay);
  // Endless, TimeTrial, FreeRide, One_Way or Two_Way.
  quest->Type = EnumHelper::GetEnumByIndex<DailyQuestType>(engine::Random::Shared().Range(2, 7));
}

void UIDaillyQuestLogic::RandomQuestNewDay() {
  RandomNearMissQuest();
  RandomRideQuest();
  RandomPlayQuest();
}

void UIDaillyQuestLogic::UpdateNearMissQuest(int num) {
  if (DailyQuestModel* quest = QuestAt(0)) quest->CurProgress += static_cast<float>(num);
}

void UIDaillyQuestLogic::UpdateRideQuest(float dis) {
  if (DailyQuestModel* quest = QuestAt(1)) quest->CurProgress += dis;
}

// Counts at most one play per call, so the target of 2 needs two matching rides. A quest type
// outside the five cases gains nothing.
void UIDaillyQuestLogic::UpdatePlayQuest(const LevelModel& level) {
  DailyQuestModel* quest = QuestAt(2);
  if (!quest) return;
  bool played = false;
  switch (quest->Type) {
    case DailyQuestType::TimeTrial:
      played = level.Mode == MODE_TYPE::TIME_TRIAL;
      break;
    case DailyQuestType::FreeRide:
      played = level.Mode == MODE_TYPE::FREE_RIDE;
      break;
    case DailyQuestType::Endless:
      played = level.Mode == MODE_TYPE::ENDLESS;
      break;
    case DailyQuestType::One_Way:
      played = RoadIs(level, ROAD_TYPE::ONE_LANE);
      break;
    case DailyQuestType::Two_Way:
      played = RoadIs(level, ROAD_TYPE::TWO_LANE);
      break;
    default:
      break;
  }
  if (played) quest->CurProgress += 1;
}

bool UIDaillyQuestLogic::IsClaimable(const DailyQuestModel& quest) {
  // Progress is not capped at the target, so the test is "at least": 2.3 against a target of 2 can
  // be claimed.
  return !quest.isClaim && quest.CurProgress >= quest.Target;
}

void UIDaillyQuestLogic::OnClaim(int questId, int xFactor) {
  DataManager* data = DataManager::Required("claiming a daily quest");
  DailyQuestModel* quest = data ? data->GetDailyQuest(questId) : nullptr;
  if (!quest || !IsClaimable(*quest)) return;
  // Set before the rewards and the save, so the stored state holds the claim together with what it
  // granted, and a second call stops at the check above.
  quest->isClaim = true;
  for (const RewardModel& reward : quest->rewards) EarlierUi::Grant(reward, xFactor);
  data->Save();
  if (screen) screen->SetUpUI();
}

void UIDaillyQuestLogic::OnClaim2XAds(int questId) {
  AdsController* ads = AdsController::Required("showing the double-claim ad of a daily quest");
  if (!ads || DoubleClaimAd(questId) == ADTYPE::NONE) return;
  engine::Ref<UIDaillyQuestLogic> self(this);
  ads->ShowReward(DoubleClaimAd(questId), [self, questId] {
    // OnClaim tests the quest again after the ad, so one claimed in the meantime is not paid
    // twice.
    if (self) self->OnClaim(questId, 2);
  });
}

// Quests are looked up by ID, and a missing one is skipped without ending the search.
bool UIDaillyQuestLogic::HasCompletedQuestToClaim() const {
  DataManager* data = DataManager::Instance();
  if (!data) return false;
  for (int id : {kNearMissQuest, kRideQuest, kPlayQuest}) {
    const DailyQuestModel* quest = data->GetDailyQuest(id);
    if (quest && IsClaimable(*quest)) return true;
  }
  return false;
}

}  // namespace Orvane
