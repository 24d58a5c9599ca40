#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "core/data/AvatarData.h"
#include "core/data/BikeData.h"
#include "core/data/CustomData.h"
#include "core/data/DailyQuestData.h"
#include "core/data/LevelData.h"
#include "core/data/MapData.h"
#include "core/data/PLayerExpData.h"
#include "core/data/RewardData.h"
#include "core/data/ShopData.h"
#include "core/data/WordData.h"

namespace Orvane {

// The authored catalogues, read from the JSON files of a folder. A file that is missing or cannot
// be read leaves its catalogue unset (and is logged).
struct GameCatalogue {
  std::optional<BikeData> bikes;
  std::optional<LevelData> levels;
  std::optional<MapData> maps;
  std::optional<DailyQuestData> dailyQuests;
  std::optional<WordData> words;
  std::optional<CustomData> colors;
  std::optional<CustomData> decals;
  std::optional<CustomData> gloves;
  std::optional<CustomData> keychains;
  std::optional<RewardData> dailyRewards;
  std::optional<RewardData> spinRewards;
  std::optional<PLayerExpData> playerLevels;
  std::optional<ShopData> shop;
  std::optional<AvatarData> avatars;
  std::optional<CustomData> languages;

  static GameCatalogue Load(const std::filesystem::path& folder);
  // The game's own catalogues (assets/data), read once.
  static std::shared_ptr<const GameCatalogue> Default();
  static std::filesystem::path DefaultFolder();
};

}  // namespace Orvane
