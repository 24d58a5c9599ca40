#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/AvatarData.h"
#include "core/data/BikeData.h"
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

// The authored catalogues, read from the JSON files of a folder and checked (CatalogueValidator).
// A file that is missing, cannot be read or fails its checks leaves its catalogue unset, is logged
// and has its problems listed.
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
  // The maker's other games: Name, Thumb and the package identifier in Description.
  std::optional<CustomData> moreGames;
  std::optional<ItemEndlessData> endlessItems;
  // What is wrong with the files, each naming its file and field; empty when all are usable.
  std::vector<std::string> problems;

  static GameCatalogue Load(const std::filesystem::path& folder);
  // The game's own catalogues (assets/data), read once.
  static std::shared_ptr<const GameCatalogue> Default();
  static std::filesystem::path DefaultFolder();
};

}  // namespace Orvane
