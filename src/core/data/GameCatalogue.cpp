#include "core/data/GameCatalogue.h"

#include <fstream>
#include <sstream>

#include "core/data/RecordJson.h"
#include "engine/core/Log.h"

namespace Orvane {
namespace {

template <class T>
void LoadFile(const std::filesystem::path& folder, const char* fileName, std::optional<T>& catalogue) {
  const std::filesystem::path path = folder / fileName;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    T loaded;
    RecordJson::Read(Json::parse(text.str()), loaded);
    catalogue = std::move(loaded);
  } catch (const std::exception& error) {
    engine::Log::Error("[DataManager] Catalogue " + path.string() + " could not be read: " + error.what());
  }
}

}  // namespace

GameCatalogue GameCatalogue::Load(const std::filesystem::path& folder) {
  GameCatalogue catalogue;
  LoadFile(folder, "bikes.json", catalogue.bikes);
  if (catalogue.bikes) catalogue.bikes->RejectUnridableBikes();
  LoadFile(folder, "levels.json", catalogue.levels);
  LoadFile(folder, "maps.json", catalogue.maps);
  LoadFile(folder, "daily_quests.json", catalogue.dailyQuests);
  LoadFile(folder, "words.json", catalogue.words);
  LoadFile(folder, "colors.json", catalogue.colors);
  LoadFile(folder, "decals.json", catalogue.decals);
  LoadFile(folder, "gloves.json", catalogue.gloves);
  LoadFile(folder, "keychains.json", catalogue.keychains);
  LoadFile(folder, "daily_rewards.json", catalogue.dailyRewards);
  LoadFile(folder, "spin_rewards.json", catalogue.spinRewards);
  LoadFile(folder, "player_levels.json", catalogue.playerLevels);
  LoadFile(folder, "shop.json", catalogue.shop);
  LoadFile(folder, "avatars.json", catalogue.avatars);
  LoadFile(folder, "languages.json", catalogue.languages);
  return catalogue;
}

std::filesystem::path GameCatalogue::DefaultFolder() { return std::filesystem::path(ORVANE_ASSET_DIR) / "data"; }

std::shared_ptr<const GameCatalogue> GameCatalogue::Default() {
  static const std::shared_ptr<const GameCatalogue> catalogue =
      std::make_shared<const GameCatalogue>(Load(DefaultFolder()));
  return catalogue;
}

}  // namespace Orvane
