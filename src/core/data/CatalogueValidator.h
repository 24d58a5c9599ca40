#pragma once
#include "core/data/AvatarData.h"
#include "core/data/BikeData.h"
#include "core/data/CatalogueCheck.h"
#include "core/data/CustomData.h"
#include "core/data/DailyQuestData.h"
#include "core/data/ItemEndlessData.h"
#include "core/data/LevelData.h"
#include "core/data/MapData.h"
#include "core/data/PLayerExpData.h"
#include "core/data/RewardData.h"
#include "core/data/ShopData.h"
#include "core/data/WordData.h"

namespace Orvane {

// The limits a catalogue must keep for the game to run on it: ranges for every number the game
// divides by, loops over or sizes a table with, the lists it cannot do without, and unique ids
// where it looks entries up by id (or by position, where the id must match it).
class CatalogueValidator {
 public:
  static constexpr int32_t kMaxAmount = 100'000'000;  // prices, rewards, experience
  static constexpr int32_t kMaxGears = 12;
  static constexpr int32_t kMaxUpgradeLevel = 100;
  static constexpr int32_t kMaxStat = 10'000;
  static constexpr int32_t kMaxSeconds = 36'000;
  static constexpr float kMaxDistanceKm = 1'000;

  static void CheckBikes(const BikeData& bikes, CatalogueCheck& check);
  static void CheckLevels(const LevelData& levels, CatalogueCheck& check);
  static void CheckMaps(const MapData& maps, CatalogueCheck& check);
  static void CheckCustoms(const CustomData& items, CatalogueCheck& check);
  static void CheckRewards(const RewardData& rewards, CatalogueCheck& check);
  // Rewards drawn by their weights: at least one weight above 0.
  static void CheckWeightedRewards(const RewardData& rewards, CatalogueCheck& check);
  static void CheckPlayerLevels(const PLayerExpData& table, CatalogueCheck& check);
  static void CheckShop(const ShopData& shop, CatalogueCheck& check);
  static void CheckDailyQuests(const DailyQuestData& quests, CatalogueCheck& check);
  static void CheckWords(const WordData& words, CatalogueCheck& check);
  static void CheckAvatars(const AvatarData& avatars, CatalogueCheck& check);
  static void CheckEndlessItems(const ItemEndlessData& items, CatalogueCheck& check);
};

}  // namespace Orvane
