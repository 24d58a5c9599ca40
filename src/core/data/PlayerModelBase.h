/*
 * Holds the part of the player record that PlayerModel extends: settings, currencies, statistics,
 * tutorial flags and saved lists. The member initialisers matter twice: ResetData goes back to
 * them for what it does not keep, and a key missing from the JSON leaves the field as it was.
 * PlayerModel calls this Fields before naming its own, so the base keys come first in the saved
 * object.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/BikeModelSave.h"
#include "core/data/CustomModelSave.h"
#include "core/data/DailyQuestModelSave.h"
#include "core/data/GameEnums.h"
#include "core/data/MapModelSave.h"
#include "core/data/ModeModelSave.h"
#include "core/data/RemoteConfig.h"
#include "core/data/WordModelSave.h"

namespace Orvane {

// The player's progress and settings. Time stamps are UTC tick counts (100 ns since 0001-01-01).
// Every field is saved, in declaration order, under its own name.
class PlayerModelBase {
 public:
  std::string name;
  bool organic = false;
  int32_t age = 0;
  int32_t avatar = 1;
  std::string country;
  float sound = 1;
  float music = 1;
  int32_t quality = 3;
  bool vibrate = true;
  float sensitivity = 0;
  ControllUIDirect driveDirect = ControllUIDirect::Left;
  ControllMode driveType = ControllMode::Button;
  int32_t currentBike = 1;
  int32_t currentCash = 0;
  int32_t currentGold = 0;
  int32_t currentAdsSkip = 0;
  int32_t currentLevel = 1;
  int32_t currentMode = 1;
  int32_t currentGlove = 1;
  // PlayerModel::ShowDaily compares this with its limit of 6; ResetDaily does not advance it.
  int32_t dayLogin = 1;
  // Either this or dailyRewardShow being true makes ShowDaily answer false; ResetDaily clears
  // both.
  bool dailyReward = false;
  bool dailyRewardShow = false;
  bool isDailySpin = false;
  int32_t dailyGacha = 1;
  int32_t dailySpin = 1;
  // Ticks need 64 bits: one day is 864,000,000,000 of them, far beyond int32_t. The 0 here lasts
  // only until ResetData stamps the current time.
  int64_t lastLogin = 0;
  // Unlike lastLogin and lastClaimPassIncome, this stamp is carried over by a full reset rather
  // than restarted.
  int64_t lastClaim = 0;
  bool chooseAge = false;
  bool chooseLang = true;
  bool showRate = false;
  int32_t completeCount = 0;
  // Outlives ResetData but is zeroed by ResetAdsFree, while the two counters below are zeroed by
  // both.
  int32_t adsPassiveIncomeCount = 0;
  int32_t adsCashFreeCount = 0;
  int32_t adsGoldFreeCount = 0;
  int32_t playerExp = 0;
  int32_t playerExpLv = 1;
  int32_t playerRank = 1;
  int32_t numbersOfGamePlayed = 0;
  int32_t totalRideTime = 0;
  // Floats are written as the shortest text that reads back to the same value; an infinite or NaN
  // total is stored as 0.
  float totalDistanceTravel = 0;
  float maxSpeed = 0;
  float averageSpeed = 0;
  int32_t totalNearMiss = 0;
  float timeOppositeLane = 0;
  float totalWheelieTime = 0;
  int32_t numbersOfCrashes = 0;
  int32_t numbersOfContinues = 0;
  int32_t totalCashCollected = 0;
  int32_t totalGoldCollected = 0;
  float lastEndlessScore = 0;
  float bestEndlessScore = 0;
  float lastTimeTrialScore = 0;
  float bestTimeTrialScore = 0;
  float lastFreeRideDis = 0;
  float bestFreeRideDis = 0;
  bool isShowTutGas = false;
  bool isShowTutHighSpeed = false;
  bool isTutUpgrade = false;
  bool isFirstRace = true;
  bool isNewMode = false;
  bool isTutUnlockNewMode = false;
  MODE_TYPE TypeModeUnlock = MODE_TYPE::NONE;
  int64_t lastClaimPassIncome = 0;
  // The one Unlock flag here that starts true; UnlockMidNight is the one that a reset leaves as it
  // was.
  bool UnlockLiberty = true;
  bool UnlockDust = false;
  bool UnlockMidNight = false;
  bool UnlockAspen = false;
  bool UnlockBikeFirst = false;
  int32_t countBackHome = 1;
  bool isFirstSpin = false;
  // A plain vector cannot tell a missing list from an empty one: null in the JSON reads as empty,
  // and ResetData empties it.
  std::vector<ModeModelSave> listMode;
  std::vector<BikeModelSave> listBike;
  std::vector<CustomModelSave> listGlove;
  // The optional keeps no list apart from an empty one, which MapData::UpdateFromSaveData treats
  // differently: no list leaves the times of day alone, an empty one locks them. The difference is
  // lost on saving, since TextWriter writes both as [].
  std::optional<std::vector<MapModelSave>> listMap;
  std::optional<std::vector<DailyQuestModelSave>> listQuest;
  std::optional<std::vector<WordModelSave>> listWord;
  RemoteConfig remoteConfig;

  // Back to a new player's state: the fields' own defaults, a new random name and the current time
  // as the last login and passive-income claim. organic, adsPassiveIncomeCount, lastClaim,
  // isTutUpgrade, UnlockMidNight and the map, quest and word lists are kept.
  void ResetData();
  // Reopens the day's rewards by clearing three flags and setting two counters to 1; dayLogin and
  // the time stamps stay as they are.
  void ResetDaily();
  void ResetAdsFree();

  // "ZV" and five digits, 00000..99998.
  static std::string RandomName();

  // Self is const when writing and mutable when reading, so one list serves both. A new field has
  // to be named here as well, or it is neither saved nor loaded.
  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("name", self.name);
    field("organic", self.organic);
    field("age", self.age);
    field("avatar", self.avatar);
    field("country", self.country);
    field("sound", self.sound);
    field("music", self.music);
    field("quality", self.quality);
    field("vibrate", self.vibrate);
    field("sensitivity", self.sensitivity);
    field("driveDirect", self.driveDirect);
    field("driveType", self.driveType);
    field("currentBike", self.currentBike);
    field("currentCash", self.currentCash);
    field("currentGold", self.currentGold);
    field("currentAdsSkip", self.currentAdsSkip);
    field("currentLevel", self.currentLevel);
    field("currentMode", self.currentMode);
    field("currentGlove", self.currentGlove);
    field("dayLogin", self.dayLogin);
    field("dailyReward", self.dailyReward);
    field("dailyRewardShow", self.dailyRewardShow);
    field("isDailySpin", self.isDailySpin);
    field("dailyGacha", self.dailyGacha);
    field("dailySpin", self.dailySpin);
    field("lastLogin", self.lastLogin);
    field("lastClaim", self.lastClaim);
    field("chooseAge", self.chooseAge);
    field("chooseLang", self.chooseLang);
    field("showRate", self.showRate);
    field("completeCount", self.completeCount);
    field("adsPassiveIncomeCount", self.adsPassiveIncomeCount);
    field("adsCashFreeCount", self.adsCashFreeCount);
    field("adsGoldFreeCount", self.adsGoldFreeCount);
    field("playerExp", self.playerExp);
    field("playerExpLv", self.playerExpLv);
    field("playerRank", self.playerRank);
    field("numbersOfGamePlayed", self.numbersOfGamePlayed);
    field("totalRideTime", self.totalRideTime);
    field("totalDistanceTravel", self.totalDistanceTravel);
    field("maxSpeed", self.maxSpeed);
    field("averageSpeed", self.averageSpeed);
    field("totalNearMiss", self.totalNearMiss);
    field("timeOppositeLane", self.timeOppositeLane);
    field("totalWheelieTime", self.totalWheelieTime);
    field("numbersOfCrashes", self.numbersOfCrashes);
    field("numbersOfContinues", self.numbersOfContinues);
    field("totalCashCollected", self.totalCashCollected);
    field("totalGoldCollected", self.totalGoldCollected);
    field("lastEndlessScore", self.lastEndlessScore);
    field("bestEndlessScore", self.bestEndlessScore);
    field("lastTimeTrialScore", self.lastTimeTrialScore);
    field("bestTimeTrialScore", self.bestTimeTrialScore);
    field("lastFreeRideDis", self.lastFreeRideDis);
    field("bestFreeRideDis", self.bestFreeRideDis);
    field("isShowTutGas", self.isShowTutGas);
    field("isShowTutHighSpeed", self.isShowTutHighSpeed);
    field("isTutUpgrade", self.isTutUpgrade);
    field("isFirstRace", self.isFirstRace);
    field("isNewMode", self.isNewMode);
    field("isTutUnlockNewMode", self.isTutUnlockNewMode);
    // Stored as a number, so renumbering MODE_TYPE changes what existing saves mean.
    field("TypeModeUnlock", self.TypeModeUnlock);
    field("lastClaimPassIncome", self.lastClaimPassIncome);
    field("UnlockLiberty", self.UnlockLiberty);
    field("UnlockDust", self.UnlockDust);
    field("UnlockMidNight", self.UnlockMidNight);
    field("UnlockAspen", self.UnlockAspen);
    field("UnlockBikeFirst", self.UnlockBikeFirst);
    field("countBackHome", self.countBackHome);
    field("isFirstSpin", self.isFirstSpin);
    field("listMode", self.listMode);
    field("listBike", self.listBike);
    field("listGlove", self.listGlove);
    field("listMap", self.listMap);
    field("listQuest", self.listQuest);
    field("listWord", self.listWord);
    field("remoteConfig", self.remoteConfig);
  }
};

}  // namespace Orvane
