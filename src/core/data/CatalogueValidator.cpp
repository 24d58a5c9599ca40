/*
 * Checks loaded catalogues against the limits the game relies on and reports through
 * CatalogueCheck, changing nothing in them. A public method takes one catalogue, typically tests
 * the list as a whole for emptiness and IDs, then walks the entries with Each, whose lambda runs
 * the range checks. The per-entry helpers name fields relative to the entry being walked, so they
 * give full paths only when called from inside Each. Checking goes on after a failure, so later
 * checks must cope with data that earlier ones rejected.
 */
#include "core/data/CatalogueValidator.h"

#include <algorithm>

namespace Orvane {
namespace {

// Caps IDs and the near-miss target; money and experience use kMaxAmount instead.
constexpr int32_t kMaxCount = 100'000;

// Lists read by position as well as by id: the n-th entry must have id n.
template <class T, class Owner>
void IdsArePositions(CatalogueCheck& check, const std::string& list, const std::vector<T>& items, int32_t Owner::*id,
                     const char* idName) {
  // Passing this also proves the IDs unique, so callers don't need UniqueIds as well. With IDs 1,
  // 3, 3 the entry at index 1 fails (must be 2) and the one at index 2 passes.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].*id != static_cast<int32_t>(i + 1)) {
      check.Fail(list + "[" + std::to_string(i) + "]." + idName,
                 "must be " + std::to_string(i + 1) + " (its place in the list), not " + std::to_string(items[i].*id));
    }
  }
}

// A RewardRate of 0 is accepted here; CheckWeightedRewards adds the demand that some rate be above
// 0.
void CheckReward(const RewardModel& reward, CatalogueCheck& check) {
  check.Range("Value", reward.Value, 0, CatalogueValidator::kMaxAmount);
  check.FloatRange("RewardRate", reward.RewardRate, 0.0f, 1e6f);
  // Values above KEYCHAIN are rejected, so an enumerator added after it needs this bound moved.
  // The enum checks in CheckLevel work the same way.
  check.Range("Type", static_cast<int32_t>(reward.Type), 0, static_cast<int32_t>(REWARD_TYPE::KEYCHAIN));
}

// Works at any depth, because Each appends to the current path: a bad value in a player level is
// named ListExpLv[1].ListReward[0].Value.
void CheckRewardList(const std::string& list, const std::vector<RewardModel>& rewards, CatalogueCheck& check) {
  check.Each(list, rewards, [&](const RewardModel& reward) { CheckReward(reward, check); });
}

void CheckLevel(const LevelModel& level, CatalogueCheck& check) {
  using V = CatalogueValidator;
  // Level IDs needn't match their place; CheckLevelList asks only that they differ within one
  // list.
  check.Range("ID", level.ID, 1, kMaxCount);
  check.Range("MapType", static_cast<int32_t>(level.MapType), 0, static_cast<int32_t>(MAP_TYPE::WINTER));
  check.Range("MapTime", static_cast<int32_t>(level.MapTime), 0, static_cast<int32_t>(MAP_TIME::NIGHT));
  check.Range("LevelType", static_cast<int32_t>(level.LevelType), 0, static_cast<int32_t>(LEVEL_TYPE::RIDE_IN_TIME));
  check.Range("RoadType", static_cast<int32_t>(level.RoadType), 0, static_cast<int32_t>(ROAD_TYPE::TWO_LANE));
  check.FloatRange("HardLv", level.HardLv, -100.0f, 100.0f);
  check.FloatRange("LevelDistance", level.LevelDistance, 0.0f, V::kMaxDistanceKm);
  // Range takes whole numbers, so the float limit is cast; 1,000 loses nothing by it.
  check.Range("TargetRideDis", level.TargetRideDis, 0, static_cast<int64_t>(V::kMaxDistanceKm));
  // Pairing each value with its key keeps the name in the message tied to the value tested.
  const std::pair<const char*, int32_t> seconds[] = {{"BaseTime", level.BaseTime},
                                                     {"TargetFinishTime", level.TargetFinishTime},
                                                     {"TargetRideTime", level.TargetRideTime},
                                                     {"TimeEarlierBonus", level.TimeEarlierBonus}};
  for (const auto& [field, value] : seconds) check.Range(field, value, 0, V::kMaxSeconds);
  check.Range("TargetNearMiss", level.TargetNearMiss, 0, kMaxCount);
  check.Range("TargetSpeed", level.TargetSpeed, 0, V::kMaxStat);
  check.Range("PowerNeeded", level.PowerNeeded, 0, V::kMaxStat);
  const std::pair<const char*, int32_t> amounts[] = {{"BaseCash", level.BaseCash},
                                                     {"BaseCashLvPass", level.BaseCashLvPass},
                                                     {"BaseExp", level.BaseExp},
                                                     {"BonusGold", level.BonusGold}};
  for (const auto& [field, value] : amounts) check.Range(field, value, 0, V::kMaxAmount);
}

void CheckLevelList(const std::string& list, const std::vector<LevelModel>& levels, CatalogueCheck& check) {
  // UniqueIds adds the list name and index itself, so it is called at the owner's level, outside
  // Each.
  check.UniqueIds(list, levels, &LevelModel::ID, "ID");
  check.Each(list, levels, [&](const LevelModel& level) { CheckLevel(level, check); });
}

// A mode may keep its levels in campaigns, directly, or both, but needs at least one of them. Each
// campaign present must hold levels; without campaigns the mode's own list may not be empty.
void CheckMode(const ModeModel& mode, CatalogueCheck& check) {
  check.Range("Price", mode.Price, 0, CatalogueValidator::kMaxAmount);
  check.FloatRange("trafficDensity", mode.trafficDensity, 0.0f, 100.0f);
  check.UniqueIds("campaigns", mode.campaigns, &CampaignModel::ID, "ID");
  // CheckStartLevel takes the first campaign with a given Mode, so that search could never reach a
  // second one.
  check.UniqueIds("campaigns", mode.campaigns, &CampaignModel::Mode, "Mode");
  check.Each("campaigns", mode.campaigns, [&](const CampaignModel& campaign) {
    check.NotEmpty("levels", campaign.levels.size());
    CheckLevelList("levels", campaign.levels, check);
  });
  CheckLevelList("levels", mode.levels, check);
  if (mode.campaigns.empty()) check.NotEmpty("levels", mode.levels.size());
}

// Play starts, and falls back when a save names a place the catalogue lacks, at level 1 of the
// first career campaign.
void CheckStartLevel(const LevelData& levels, CatalogueCheck& check) {
  // Follows mode, campaign and level in turn and returns at the first missing link, since each
  // step uses what the one before it found. At most one problem is reported.
  auto career = std::ranges::find(levels.Modes, MODE_TYPE::CAREER, &ModeModel::Mode);
  if (career == levels.Modes.end()) return check.Fail("Modes", "must hold the CAREER mode");
  auto liberty = std::ranges::find(career->campaigns, CAMPAIGN_MODE_TYPE::LIBERTY, &CampaignModel::Mode);
  if (liberty == career->campaigns.end()) return check.Fail("Modes", "the CAREER mode must hold the LIBERTY campaign");
  if (!liberty->GetLevel(1)) check.Fail("Modes", "the LIBERTY campaign must hold level 1");
}

}  // namespace

void CatalogueValidator::CheckBikes(const BikeData& bikes, CatalogueCheck& check) {
  check.NotEmpty("listBike", bikes.listBike.size());
  IdsArePositions(check, "listBike", bikes.listBike, &BikeModel::ID, "ID");
  check.Each("listBike", bikes.listBike, [&](const BikeModel& bike) {
    check.Range("maxEngineGear", bike.maxEngineGear, 1, kMaxGears);
    check.Range("MaxLvUpgrade", bike.MaxLvUpgrade, 0, kMaxUpgradeLevel);
    check.Range("Price", bike.Price, 0, kMaxAmount);
    // The bound is 100,000,000 / 101 = 990,099 in whole numbers, so even 101 times the base,
    // 99,999,999, stays within kMaxAmount.
    check.Range("PriceUpBase", bike.PriceUpBase, 0, kMaxAmount / (kMaxUpgradeLevel + 1));
    check.FloatRange("PriceUpPerLvFactor", bike.PriceUpPerLvFactor, 0.0f, 100.0f);
    check.Range("PriceColorBase", bike.PriceColorBase, 0, kMaxAmount);
    check.Range("extraLive", bike.extraLive, 0, 100);
    check.Range("Star", bike.Star, 0, 5);
    // The first gear of a one-gear bike starts at 20, so its top speed must be above that.
    check.Range("SpeedBase", bike.SpeedBase, bike.maxEngineGear == 1 ? 21 : 1, kMaxStat);
    const std::pair<const char*, int32_t> stats[] = {
        {"PowerBase", bike.PowerBase},       {"HandlingBase", bike.HandlingBase},
        {"BrakeBase", bike.BrakeBase},       {"PowerUpPerLv", bike.PowerUpPerLv},
        {"HandlingUpPerLv", bike.HandlingUpPerLv}, {"BrakeUpPerLv", bike.BrakeUpPerLv},
        {"SpeedUpPerLv", bike.SpeedUpPerLv},
    };
    // These may be 0, unlike SpeedBase, which must be at least 1.
    for (const auto& [field, value] : stats) check.Range(field, value, 0, kMaxStat);
  });
}

void CatalogueValidator::CheckLevels(const LevelData& levels, CatalogueCheck& check) {
  check.NotEmpty("Modes", levels.Modes.size());
  check.UniqueIds("Modes", levels.Modes, &ModeModel::ID, "ID");
  check.UniqueIds("Modes", levels.Modes, &ModeModel::Mode, "Mode");
  check.Each("Modes", levels.Modes, [&](const ModeModel& mode) { CheckMode(mode, check); });
  // An empty list has been reported above; going on would add a second message for the same cause.
  if (!levels.Modes.empty()) CheckStartLevel(levels, check);
}

void CatalogueValidator::CheckMaps(const MapData& maps, CatalogueCheck& check) {
  check.NotEmpty("maps", maps.maps.size());
  IdsArePositions(check, "maps", maps.maps, &MapModel::ID, "ID");
  check.Each("maps", maps.maps, [&](const MapModel& map) {
    check.Range("Price", map.Price, 0, kMaxAmount);
    check.NotEmpty("Times", map.Times.size());
    // Times need IDs that differ within their own map, not IDs equal to their place as maps do,
    // and two maps may use the same ones.
    check.UniqueIds("Times", map.Times, &TimeMap::ID, "ID");
    check.Each("Times", map.Times, [&](const TimeMap& time) {
      check.Range("Price", time.Price, 0, kMaxAmount);
      check.Range("ExtraPercent", time.ExtraPercent, 0, 1000);
    });
  });
}

// An empty list yields a single message, because the two checks after the first have no entries to
// look at.
void CatalogueValidator::CheckCustoms(const CustomData& items, CatalogueCheck& check) {
  check.NotEmpty("listItems", items.listItems.size());
  IdsArePositions(check, "listItems", items.listItems, &CustomModel::ID, "ID");
  check.Each("listItems", items.listItems,
             [&](const CustomModel& item) { check.Range("Price", item.Price, 0, kMaxAmount); });
}

void CatalogueValidator::CheckRewards(const RewardData& rewards, CatalogueCheck& check) {
  check.NotEmpty("listItems", rewards.listItems.size());
  CheckRewardList("listItems", rewards.listItems, check);
}

// Builds on CheckRewards. Rates 0, 0, 0 pass there one by one but fail here, while 0, 0.5 is
// enough.
void CatalogueValidator::CheckWeightedRewards(const RewardData& rewards, CatalogueCheck& check) {
  CheckRewards(rewards, check);
  const bool anyWeight = std::ranges::any_of(rewards.listItems, [](const RewardModel& r) { return r.RewardRate > 0; });
  // The emptiness test avoids a second message for a list that CheckRewards has already reported.
  if (!rewards.listItems.empty() && !anyWeight) check.Fail("listItems", "at least one RewardRate must be above 0");
}

void CatalogueValidator::CheckPlayerLevels(const PLayerExpData& table, CatalogueCheck& check) {
  check.NotEmpty("ListExpLv", table.ListExpLv.size());
  check.UniqueIds("ListExpLv", table.ListExpLv, &ExpLevelModel::Id, "Id");
  // Lives outside the lambda and is captured by reference, so each entry sees the one before it;
  // this depends on Each going in list order. Experience may stay level but not fall: with 0, 100,
  // 50 the entry at index 2 fails its range of 100 to 100,000,000.
  int32_t previousExp = 0;
  check.Each("ListExpLv", table.ListExpLv, [&](const ExpLevelModel& level) {
    check.Range("Id", level.Id, 0, kMaxCount);
    check.Range("BaseExp", level.BaseExp, previousExp, kMaxAmount);
    // Taken over even when the check failed, so the next entry is measured against the value
    // really in the list: after that 50, a 60 passes.
    previousExp = level.BaseExp;
    CheckRewardList("ListReward", level.ListReward, check);
  });
}

// Product IDs need only differ, so gaps and any order are fine. A product with both values 0
// passes.
void CatalogueValidator::CheckShop(const ShopData& shop, CatalogueCheck& check) {
  check.NotEmpty("listItems", shop.listItems.size());
  check.UniqueIds("listItems", shop.listItems, &ShopProduct::ID, "ID");
  check.Each("listItems", shop.listItems, [&](const ShopProduct& item) {
    check.Range("ValueCash", item.ValueCash, 0, kMaxAmount);
    check.Range("ValueGold", item.ValueGold, 0, kMaxAmount);
  });
}

void CatalogueValidator::CheckDailyQuests(const DailyQuestData& quests, CatalogueCheck& check) {
  // An empty quest list passes, as there is no NotEmpty here, unlike for bikes or the shop.
  check.UniqueIds("listQuest", quests.listQuest, &DailyQuestModel::Id, "Id");
  check.Each("listQuest", quests.listQuest, [&](const DailyQuestModel& quest) {
    // 100,000,000 is exact as a float, so the cast doesn't shift the limit.
    check.FloatRange("Target", quest.Target, 0.0f, static_cast<float>(kMaxAmount));
    check.FloatRange("CurProgress", quest.CurProgress, 0.0f, static_cast<float>(kMaxAmount));
    CheckRewardList("rewards", quest.rewards, check);
  });
}

// Only the IDs are checked, and an empty list passes.
void CatalogueValidator::CheckWords(const WordData& words, CatalogueCheck& check) {
  check.UniqueIds("listWord", words.listWord, &WordModel::Id, "Id");
}

void CatalogueValidator::CheckAvatars(const AvatarData& avatars, CatalogueCheck& check) {
  check.UniqueIds("listAvt", avatars.listAvt, &AvatarModel::id, "id");
}

// A SpawnRate of 0 is within range, and an empty list passes too.
void CatalogueValidator::CheckEndlessItems(const ItemEndlessData& items, CatalogueCheck& check) {
  check.UniqueIds("ListItem", items.ListItem, &ItemEndlessModel::Id, "Id");
  check.Each("ListItem", items.ListItem, [&check](const ItemEndlessModel& item) {
    check.Range("Type", static_cast<int64_t>(item.Type), 0, static_cast<int64_t>(ELItemType::Text));
    check.Range("SpawnRate", item.SpawnRate, 0, kMaxAmount);
  });
}

}  // namespace Orvane
