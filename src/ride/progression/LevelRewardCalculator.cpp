/*
 * Turns a finished ride's tallies into pay, experience, records, medals and unlocks.
 * CalculateReward is the main path: it keeps the level, bike count and player level in fields,
 * pays from them and from the ride's IngameCalculator, then marks completion and saves once.
 * UpdateHighestScore and CheckUnlockNextLevel use the level it kept, so they do nothing before it
 * has run. The checks for what a player level opens form a separate path with its own save.
 */
#include "ride/progression/LevelRewardCalculator.h"

#include <algorithm>
#include <cmath>

#include "core/data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/ExpPlayerManager.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/Money.h"

namespace {

constexpr float kScorePerExp = 100;
constexpr float kMaxScoreExp = 20;

bool IsMissionMode(MODE_TYPE mode) { return mode == MODE_TYPE::CAREER || mode == MODE_TYPE::TIME_TRIAL; }

void Pay(CURRENCY_TYPE type, int32_t amount) { CurrencyManager::ChangeLive(type, amount, false); }

}  // namespace

void LevelRewardCalculator::Awake() {
  Singleton::Awake();
  // An object that is not the singleton's instance caches nothing.
  if (IsInstance()) ingameCal = IngameCalculator::Instance();
}

// Falls back to the live calculator when the cached reference is empty, for instance because Awake
// ran before a calculator existed.
IngameCalculator* LevelRewardCalculator::Calculator() const {
  return ingameCal ? ingameCal.Get() : IngameCalculator::Instance();
}

// Call before CalculateReward, which adds the ride's experience.
void LevelRewardCalculator::SetOldExp() {
  if (Orvane::DataManager* data = Orvane::DataManager::Instance()) oldExp = data->playerModel().playerExp;
}

// Without the data, a calculator or a level, it returns before paying, recording or saving
// anything. The steps below depend on their order, since several read flags that later ones
// change.
void LevelRewardCalculator::CalculateReward(bool isWin) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  IngameCalculator* calc = Calculator();
  if (!data || !calc || !calc->LevelCal) {
    engine::Log::Error("[LevelRewardCalculator] A ride ended without its data, calculator or level: no reward.");
    return;
  }
  Orvane::PlayerModel& player = data->playerModel();
  level = calc->LevelCal;
  bikeOwn = data->BikeOwnCount();
  // Taken before the ride's experience is added, so the cash formulas use the level the player
  // rode with.
  playerLv = player.playerExpLv;
  if (isWin) player.completeCount = Money::Add(player.completeCount, 1);

  PayRideCash(isWin);

  // Cash and experience both read FirstCompeleted, so they must be worked out before CompleteLevel
  // clears it.
  expReward = Exp(isWin);
  if (ExpPlayerManager* exp = ExpPlayerManager::Instance()) {
    exp->PlusExp(expReward);
  } else {
    engine::Log::Error("[LevelRewardCalculator] No experience manager: the ride's experience is lost.");
  }

  const MODE_TYPE mode = level->Mode;
  // BonusGold marks the bonus as claimed, so it must be called only when the gold is really paid,
  // here on a mission win.
  if (isWin && IsMissionMode(mode)) Pay(CURRENCY_TYPE::GOLD, BonusGold());
  SettleMode(mode, player);
  if (isWin) CompleteLevel(mode, *data);

  CheckMedalFinish(isWin);
  CheckMedalRide();
  data->Save();
}

// A lost ride still fills in the separate distance, near-miss, speed and lane amounts, but its
// total stays 0. On a win the total is summed from the same whole amounts kept in the fields.
void LevelRewardCalculator::PayRideCash(bool isWin) {
  cashDistance = Money::FromFloat(DistanceCash());
  cashNearMiss = Money::FromFloat(NearmissCash());
  cashHighSpeed = Money::FromFloat(HighSpeedCash());
  cashOppoLane = Money::FromFloat(OppositeLaneCash());
  cashMissAccom = MissionAccomplishCash(isWin);
  cashTotal = 0;
  if (isWin) {
    for (int32_t term : {cashDistance, cashNearMiss, cashHighSpeed, cashOppoLane, cashMissAccom}) {
      cashTotal = Money::Add(cashTotal, term);
    }
  }
  Pay(CURRENCY_TYPE::CASH, cashTotal);
}

// Runs for wins and losses alike, so endless pickups are paid and the last results updated either
// way. It dereferences the calculator unchecked; callers make sure there is one.
void LevelRewardCalculator::SettleMode(MODE_TYPE mode, Orvane::PlayerModel& player) {
  const IngameCalculator& calc = *Calculator();
  switch (mode) {
    case MODE_TYPE::ENDLESS:
      Pay(CURRENCY_TYPE::CASH, calc.cashEndless);
      Pay(CURRENCY_TYPE::GOLD, calc.goldEndless);
      player.lastEndlessScore = calc.score;
      player.bestEndlessScore = std::max(player.bestEndlessScore, calc.score);
      break;
    case MODE_TYPE::TIME_TRIAL:
      player.lastTimeTrialScore = calc.score;
      player.bestTimeTrialScore = std::max(player.bestTimeTrialScore, calc.score);
      break;
    case MODE_TYPE::FREE_RIDE:
      player.lastFreeRideDis = calc.distanceCur;
      player.bestFreeRideDis = std::max(player.bestFreeRideDis, calc.distanceCur);
      break;
    default:
      break;
  }
}

void LevelRewardCalculator::CompleteLevel(MODE_TYPE mode, Orvane::DataManager& data) {
  level->Compeleted = true;
  // True means the first completion is still to come, so clearing it moves later wins to the
  // repeat cash and ends the BaseExp reward.
  level->FirstCompeleted = false;
  if (!IsMissionMode(mode)) return;
  if (Orvane::CampaignModel* campaign = data.CurrentCampaign()) {
    // A null result, as for an ID the campaign does not hold, unlocks nothing.
    if (Orvane::LevelModel* next = campaign->GetLevel(level->ID + 1)) next->Unlock = true;
  }
}

int32_t LevelRewardCalculator::Exp(bool isWin) const {
  const IngameCalculator* calc = Calculator();
  if (!calc) return 0;
  // Clamped while still a float, so a huge score cannot overflow the integer cast. A score of 1550
  // gives 15, and 5000 gives the cap of 20.
  const float scoreExp = std::clamp(std::trunc(calc->score / kScorePerExp), 0.0f, kMaxScoreExp);
  int32_t exp = static_cast<int32_t>(scoreExp);
  const Orvane::LevelModel* ridden = calc->LevelCal;
  if (isWin && ridden && ridden->FirstCompeleted) exp = Money::Add(exp, ridden->BaseExp);
  return exp;
}

// The bike and level parts are paid even at zero distance. For 4 km, 2 bikes and level 3, endless
// gives 40 + 20 + 60 = 120 and other modes 14 + 7 + 15 = 36.
float LevelRewardCalculator::DistanceCash() const {
  const IngameCalculator* calc = Calculator();
  if (!calc) return 0;
  const float k = static_cast<float>(bikeOwn);
  const float lv = static_cast<float>(playerLv);
  const bool endless = calc->LevelCal && calc->LevelCal->Mode == MODE_TYPE::ENDLESS;
  if (endless) return calc->distanceCur * 10 + k * 10 + lv * 20;
  return calc->distanceCur * 3.5f + k * 3.5f + lv * 5;
}

// Without a near miss the bike and level parts are withheld too. Ten near misses with 2 bikes at
// level 3 give 45 + 18 + 15 = 78.
float LevelRewardCalculator::NearmissCash() const {
  const IngameCalculator* calc = Calculator();
  if (!calc || calc->totalNearMissCount == 0) return 0;
  return static_cast<float>(calc->totalNearMissCount) * 4.5f + static_cast<float>(bikeOwn) * 9 +
         static_cast<float>(playerLv) * 5;
}

// Same pattern as near misses: 20 s with 2 bikes at level 3 give 60 + 6 + 15 = 81, and no time at
// high speed gives 0.
float LevelRewardCalculator::HighSpeedCash() const {
  const IngameCalculator* calc = Calculator();
  if (!calc || calc->totalTimeHighSpeed == 0) return 0;
  return calc->totalTimeHighSpeed * 3 + static_cast<float>(bikeOwn) * 3 + static_cast<float>(playerLv) * 5;
}

// Five seconds with 2 bikes at level 3 give 60 + 48 + 15 = 123; no time in the lane gives 0.
float LevelRewardCalculator::OppositeLaneCash() const {
  const IngameCalculator* calc = Calculator();
  if (!calc || !(calc->totalTimeOppoLane > 0)) return 0;
  return calc->totalTimeOppoLane * 12 + static_cast<float>(bikeOwn) * 24 + static_cast<float>(playerLv) * 5;
}

// The first win pays BaseCash and later ones BaseCashLvPass, which holds only while
// FirstCompeleted has not yet been cleared for this ride.
int32_t LevelRewardCalculator::MissionAccomplishCash(bool isWin) const {
  const IngameCalculator* calc = Calculator();
  const Orvane::LevelModel* ridden = calc ? calc->LevelCal : nullptr;
  if (!isWin || !ridden) return 0;
  return ridden->FirstCompeleted ? ridden->BaseCash : ridden->BaseCashLvPass;
}

// Pays once per level and changes the level's flags, so it is not a plain query. With
// TimeEarlierBonus at 10, finishing with 12 s left pays; 8 s left pays nothing and keeps the bonus
// open for another ride.
int32_t LevelRewardCalculator::BonusGold() {
  const IngameCalculator* calc = Calculator();
  if (!level || !calc) return 0;
  if (level->CompletedBonus || !level->FirstCompletedBonus) return 0;
  if (calc->timeLeft < static_cast<float>(level->TimeEarlierBonus)) return 0;
  level->CompletedBonus = true;
  level->FirstCompletedBonus = false;
  return level->BonusGold;
}

// Needs a win within the target time. A slower ride leaves an earned medal in place.
void LevelRewardCalculator::CheckMedalFinish(bool isWin) {
  const IngameCalculator* calc = Calculator();
  if (!isWin || !level || !calc || level->LevelType != LEVEL_TYPE::REACH_FINISH) return;
  if (calc->timePlayed <= static_cast<float>(level->TargetFinishTime)) level->Medal = true;
}

// Doesn't ask for a win, as distance and time alone decide. The medal may already have been set
// during the ride, and setting it again changes nothing.
void LevelRewardCalculator::CheckMedalRide() {
  const IngameCalculator* calc = Calculator();
  if (!level || !calc || level->LevelType != LEVEL_TYPE::RIDE_IN_TIME) return;
  if (std::trunc(calc->distanceCur) >= static_cast<float>(level->TargetRideDis) &&
      calc->timePlayed <= static_cast<float>(level->TargetRideTime)) {
    level->Medal = true;
  }
}

// Records a free ride's distance without paying a reward. The mode comes from the calculator's
// level because the level field is filled only by CalculateReward.
void LevelRewardCalculator::UpdateFreeRideResult() {
  Orvane::DataManager* data = Orvane::DataManager::Required("saving the free ride's result");
  const IngameCalculator* calc = Calculator();
  if (!data || !calc || !calc->LevelCal || calc->LevelCal->Mode != MODE_TYPE::FREE_RIDE) return;
  SettleMode(MODE_TYPE::FREE_RIDE, data->playerModel());
  data->Save();
}

// The null check also covers CheckUnlockFeature and CheckUnlockTheme, which use the data
// unchecked. One save follows all three checks.
void LevelRewardCalculator::CheckUnlockForComplete() {
  Orvane::DataManager* data = Orvane::DataManager::Required("unlocking what a player level opens");
  if (!data) return;
  CheckUnlockFeature();
  CheckUnlockTheme();
  CheckUnlockBike();
  data->Save();
}

// Looks for a mode whose unlock level equals the player's level exactly and stops at the first
// match, so at most one feature is announced per call. The unlock doesn't depend on a screen being
// set.
void LevelRewardCalculator::CheckUnlockFeature() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  std::vector<Orvane::ModeModel>* modes = data->GetListMode();
  if (!modes) return;
  const int32_t playerLevel = data->playerModel().playerExpLv;
  for (Orvane::ModeModel& mode : *modes) {
    if (mode.OneWayUnlockLv == playerLevel) {
      if (levelUp) levelUp->SetFeature(mode.Name, "one way", GetThumbFeature(mode.Mode), SpOneWay);
      mode.Unlock = true;
      return;
    }
    if (mode.TwoWayUnlockLv == playerLevel) {
      if (levelUp) levelUp->SetFeature(mode.Name, "two way", GetThumbFeature(mode.Mode), SpTwoWay);
      return;
    }
  }
}

void LevelRewardCalculator::CheckUnlockTheme() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  std::vector<Orvane::MapModel>* maps = data->GetMapList();
  if (!maps) return;
  const int32_t playerLevel = data->playerModel().playerExpLv;
  for (Orvane::MapModel& map : *maps) {
    for (Orvane::TimeMap& time : map.Times) {
      // Price is compared with the player's level here, so it acts as the level that opens this
      // time of day.
      if (time.Price != playerLevel) continue;
      if (levelUp) levelUp->SetTheme(map.Name, time.Name, map.Thumb, time.Thumb);
      map.Unlock = true;
      time.Unlock = true;
      return;
    }
  }
}

void LevelRewardCalculator::CheckUnlockBike() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  const std::vector<Orvane::BikeModel>* bikes = data ? data->GetBikeList() : nullptr;
  if (!bikes) return;
  const int32_t playerLevel = data->playerModel().playerExpLv;
  for (const Orvane::BikeModel& bike : *bikes) {
    // Bikes requiring level 1 or less are not announced. A match is announced without changing the
    // bike's own data.
    if (bike.UserLevelRequire > 1 && bike.UserLevelRequire == playerLevel) {
      if (levelUp) levelUp->SetBike(bike);
      return;
    }
  }
}

// Drops the fraction, so 1234.9 competes as 1234. The new best stays in memory until something
// saves it.
void LevelRewardCalculator::UpdateHighestScore() {
  const IngameCalculator* calc = Calculator();
  if (!level || !calc) return;
  level->HighestScore = std::max(level->HighestScore, Money::FromFloat(std::trunc(calc->score)));
}

void LevelRewardCalculator::UpdateProfileNums() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  const IngameCalculator* calc = Calculator();
  if (!data || !calc) return;
  Orvane::PlayerModel& player = data->playerModel();
  // Whole seconds are added per ride: 95.8 s counts as 95.
  player.totalRideTime = Money::Add(player.totalRideTime, static_cast<int64_t>(calc->timePlayed));
  player.totalNearMiss = Money::Add(player.totalNearMiss, calc->totalNearMissCount);
}

void LevelRewardCalculator::UpdateDailyQuest() {
  const IngameCalculator* calc = Calculator();
  if (!calc || !dailyQuest) return;
  dailyQuest->UpdateNearMissQuest(calc->totalNearMissCount);
  dailyQuest->UpdateRideQuest(calc->distanceCur);
  // Falls back to the calculator's level when CalculateReward has not set one.
  if (const Orvane::LevelModel* ridden = level ? level : calc->LevelCal) dailyQuest->UpdatePlayQuest(*ridden);
}

// Finds the next level through the current mode, where CompleteLevel goes through the campaign,
// and has no limit to the mission modes. It leaves saving to the caller.
void LevelRewardCalculator::CheckUnlockNextLevel(bool isWin) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  if (!isWin || !data || !level) return;
  if (Orvane::ModeModel* mode = data->CurrentModeModel()) {
    if (Orvane::LevelModel* next = mode->GetLevel(level->ID + 1)) next->Unlock = true;
  }
}

// Modes without a picture of their own give an empty name.
std::string LevelRewardCalculator::GetThumbFeature(MODE_TYPE mode) const {
  switch (mode) {
    case MODE_TYPE::ENDLESS:
      return SpEndless;
    case MODE_TYPE::TIME_TRIAL:
      return SpTimeTrial;
    case MODE_TYPE::FREE_RIDE:
      return SpFreeRide;
    default:
      return {};
  }
}
