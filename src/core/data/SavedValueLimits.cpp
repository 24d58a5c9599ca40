/*
 * Forces the numbers of a loaded player record into fixed ranges and reports which keys were out
 * of range. Clamp sends the record's own fields through one Clamper, then the nested modes, levels
 * and bikes, so all changes end up in the same list of names.
 */
#include "core/data/SavedValueLimits.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <limits>

namespace Orvane {
namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// Records the names of the values it had to change.
class Clamper {
 public:
  // Both bounds are inclusive and low must not exceed high, as std::clamp requires. With bounds 0
  // and 1, a value of 1.5 becomes 1 and its key is noted, while 0.4 passes untouched.
  template <class T>
  void operator()(const std::string& key, T& value, T low, T high) {
    const T clamped = std::clamp(value, low, high);
    if (clamped == value) return;
    value = clamped;
    // List entries share a key, so it is reported once: two bad bikes still give a single
    // "listBike.Lv".
    if (std::ranges::find(changed, key) == changed.end()) changed.push_back(key);
  }

  // Callers name T because it cannot be deduced from the nested braces; this also lets plain 0 and
  // 1 serve as float bounds.
  template <class T>
  void All(std::initializer_list<std::pair<const char*, T*>> values, T low, T high) {
    for (auto [key, value] : values) (*this)(key, *value, low, high);
  }

  // Works on the underlying number, since a save may hold one that matches no enumerator. The
  // result is a named value only if the enumerators from low to high are consecutive.
  template <class E>
  void Enum(const std::string& key, E& value, E low, E high) {
    auto number = static_cast<int32_t>(value);
    (*this)(key, number, static_cast<int32_t>(low), static_cast<int32_t>(high));
    value = static_cast<E>(number);
  }

  std::vector<std::string> changed;
};

void ClampLevel(Clamper& clamp, LevelModelSave& level) {
  clamp("listMode.PlayIndex", level.PlayIndex, 0, SavedValueLimits::kMaxCount);
  clamp("listMode.HighestScore", level.HighestScore, 0, kMaxInt);
}

// Levels sit both directly in a mode and inside its campaigns, so both sets are walked.
void ClampModes(Clamper& clamp, std::vector<ModeModelSave>& modes) {
  for (ModeModelSave& mode : modes) {
    clamp("listMode.TrafficDensity", mode.TrafficDensity, 0.0f, 100.0f);
    for (LevelModelSave& level : mode.listLevel) ClampLevel(clamp, level);
    for (CampaginModelSave& campaign : mode.listCampaign) {
      for (LevelModelSave& level : campaign.listLevel) ClampLevel(clamp, level);
    }
  }
}

// The four upgrade levels share one key, so the report does not tell which of them was wrong.
void ClampBikes(Clamper& clamp, std::vector<BikeModelSave>& bikes) {
  for (BikeModelSave& bike : bikes) {
    for (int32_t* level : {&bike.LvPower, &bike.LvHandling, &bike.LvBrake, &bike.LvSpeed}) {
      clamp("listBike.Lv", *level, 0, SavedValueLimits::kMaxCount);
    }
    clamp("listBike.Ads", bike.Ads, 0, SavedValueLimits::kMaxCount);
  }
}

}  // namespace

std::vector<std::string> SavedValueLimits::Clamp(PlayerModel& player, int32_t topPlayerLevel) {
  Clamper clamp;
  clamp.All<int32_t>({{"currentCash", &player.currentCash},
                      {"currentGold", &player.currentGold},
                      {"currentAdsSkip", &player.currentAdsSkip}},
                     0, kMaxInt);
  // The inner max keeps the bounds in order when topPlayerLevel is 0 or negative: the range is
  // then 1 to 1.
  clamp("playerExpLv", player.playerExpLv, 1, std::max(1, topPlayerLevel));
  clamp("playerRank", player.playerRank, 1, 5);
  clamp.All<int32_t>({{"playerExp", &player.playerExp},
                      {"completeCount", &player.completeCount},
                      {"adsPassiveIncomeCount", &player.adsPassiveIncomeCount},
                      {"adsCashFreeCount", &player.adsCashFreeCount},
                      {"adsGoldFreeCount", &player.adsGoldFreeCount},
                      {"numbersOfGamePlayed", &player.numbersOfGamePlayed},
                      {"totalRideTime", &player.totalRideTime},
                      {"totalNearMiss", &player.totalNearMiss},
                      {"numbersOfCrashes", &player.numbersOfCrashes},
                      {"numbersOfContinues", &player.numbersOfContinues},
                      {"totalCashCollected", &player.totalCashCollected},
                      {"totalGoldCollected", &player.totalGoldCollected},
                      {"countBackHome", &player.countBackHome}},
                     0, kMaxCount);
  // These counters start at 1, so a saved 0 is raised to 1 and reported.
  clamp.All<int32_t>(
      {{"dayLogin", &player.dayLogin}, {"dailyGacha", &player.dailyGacha}, {"dailySpin", &player.dailySpin}}, 1,
      kMaxCount);
  clamp.All<int64_t>({{"lastLogin", &player.lastLogin},
                      {"lastClaim", &player.lastClaim},
                      {"lastClaimPassIncome", &player.lastClaimPassIncome}},
                     0, kMaxTicks);
  clamp.All<float>({{"sound", &player.sound}, {"music", &player.music}}, 0, 1);
  clamp.Enum("driveDirect", player.driveDirect, ControllUIDirect::Left, ControllUIDirect::Right);
  clamp.Enum("driveType", player.driveType, ControllMode::Button, ControllMode::Tilt);
  ClampModes(clamp, player.listMode);
  ClampBikes(clamp, player.listBike);
  return clamp.changed;
}

}  // namespace Orvane
