#include "core/data/PlayerModelBase.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "engine/core/UtcClock.h"

namespace Orvane {

std::string PlayerModelBase::RandomName() {
  char text[16];
  std::snprintf(text, sizeof(text), "ZV%05d", engine::Random::Shared().Range(0, 99999));
  return text;
}

void PlayerModelBase::ResetData() {
  const int64_t now = engine::UtcClock::Current().NowTicks();
  name = RandomName();
  country.clear();
  chooseAge = false;
  chooseLang = true;
  listMode.clear();
  listBike.clear();
  listGlove.clear();
  sound = 1;
  music = 1;
  driveDirect = ControllUIDirect::Left;
  driveType = ControllMode::Button;
  currentBike = 1;
  currentCash = 0;
  completeCount = 0;
  showRate = false;
  currentGold = 0;
  currentAdsSkip = 0;
  currentLevel = 1;
  currentMode = 1;
  quality = 3;
  vibrate = true;
  age = 0;
  avatar = 1;
  currentGlove = 1;
  dayLogin = 1;
  lastLogin = now;
  playerExp = 0;
  playerExpLv = 1;
  playerRank = 1;
  numbersOfGamePlayed = 0;
  totalRideTime = 0;
  totalDistanceTravel = 0;
  maxSpeed = 0;
  averageSpeed = 0;
  totalNearMiss = 0;
  timeOppositeLane = 0;
  totalWheelieTime = 0;
  numbersOfCrashes = 0;
  numbersOfContinues = 0;
  totalCashCollected = 0;
  totalGoldCollected = 0;
  lastEndlessScore = 0;
  bestEndlessScore = 0;
  lastTimeTrialScore = 0;
  bestTimeTrialScore = 0;
  lastFreeRideDis = 0;
  bestFreeRideDis = 0;
  isShowTutGas = false;
  isShowTutHighSpeed = false;
  lastClaimPassIncome = now;
  adsCashFreeCount = 0;
  adsGoldFreeCount = 0;
  isNewMode = false;
  TypeModeUnlock = MODE_TYPE::NONE;
  remoteConfig = RemoteConfig{};
  isFirstRace = true;
  isTutUnlockNewMode = false;
  UnlockLiberty = true;
  UnlockDust = false;
  UnlockAspen = false;
  UnlockBikeFirst = false;
  countBackHome = 1;
  isFirstSpin = false;
  ResetDaily();
}

void PlayerModelBase::ResetDaily() {
  dailyReward = false;
  dailyRewardShow = false;
  isDailySpin = false;
  dailyGacha = 1;
  dailySpin = 1;
}

void PlayerModelBase::ResetAdsFree() {
  adsCashFreeCount = 0;
  adsGoldFreeCount = 0;
  adsPassiveIncomeCount = 0;
}

}  // namespace Orvane
