#pragma once
#include <cstdint>
#include <string>

#include "core/data/GameEnums.h"
#include "core/pool/Singleton.h"
#include "ride/progression/ComponentInterfaceRef.h"
#include "ride/progression/IDailyQuestProgress.h"
#include "ride/progression/ILevelUpAnnouncer.h"

class IngameCalculator;
namespace Orvane {
class DataManager;
struct LevelModel;
class PlayerModel;
}  // namespace Orvane

// Turns a finished ride into rewards: cash for distance, near misses, high speed and the opposite
// lane, mission cash, experience, the one-time gold bonus, endless takings, best scores, the
// level's completion and medal and the next level's unlock. Also announces what a new player
// level opens. The first instance is kept.
class LevelRewardCalculator : public Orvane::Singleton<LevelRewardCalculator> {
 public:
  void Awake() override;

  void SetOldExp();
  // Pays the ride's rewards and saves. isWin: a completed career or time-trial level, or any end
  // of an endless, relax or free ride.
  void CalculateReward(bool isWin);
  int32_t Exp(bool isWin) const;
  float DistanceCash() const;
  float NearmissCash() const;
  float HighSpeedCash() const;
  float OppositeLaneCash() const;
  int32_t MissionAccomplishCash(bool isWin) const;
  // The one-time bonus for finishing with enough time left; marks it taken.
  int32_t BonusGold();
  // The finish medal is earned only on a won ride.
  void CheckMedalFinish(bool isWin);
  void CheckMedalRide();
  void UpdateFreeRideResult();
  void CheckUnlockForComplete();
  void UpdateHighestScore();
  void UpdateProfileNums();
  // Hands the last ride's near misses, distance and level to the daily quests.
  void UpdateDailyQuest();
  void CheckUnlockNextLevel(bool isWin);
  std::string GetThumbFeature(MODE_TYPE mode) const;

  // Announces the bike that the player's new level opens, if any.
  void CheckUnlockBike();

  void SetLevelUpAnnouncer(ILevelUpAnnouncer* announcer) { levelUp = announcer; }
  void SetDailyQuest(IDailyQuestProgress* quests) { dailyQuest = quests; }

  std::string SpOneWay, SpTwoWay, SpEndless, SpTimeTrial, SpFreeRide;
  int32_t cashDistance = 0;
  int32_t cashNearMiss = 0;
  int32_t cashHighSpeed = 0;
  int32_t cashOppoLane = 0;
  int32_t cashMissAccom = 0;
  int32_t cashTotal = 0;
  // The experience the last ride granted, for the result screens.
  int32_t expReward = 0;
  int32_t oldExp = 0;
  int32_t bikeOwn = 0;
  int32_t playerLv = 0;
  Orvane::LevelModel* level = nullptr;
  engine::Ref<IngameCalculator> ingameCal;
  ComponentInterfaceRef<ILevelUpAnnouncer> levelUp;
  ComponentInterfaceRef<IDailyQuestProgress> dailyQuest;
  void Refs(engine::RefVisitor& visit) override {
    visit(ingameCal);
    visit(levelUp);
    visit(dailyQuest);
  }

 private:
  IngameCalculator* Calculator() const;
  void PayRideCash(bool isWin);
  void SettleMode(MODE_TYPE mode, Orvane::PlayerModel& player);
  void CompleteLevel(MODE_TYPE mode, Orvane::DataManager& data);
  void CheckUnlockFeature();
  void CheckUnlockTheme();
};
