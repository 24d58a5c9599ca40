/*
 * Reads a fixed set of JSON files into typed catalogues, each on its own, so one bad file does not
 * stop the others from loading. Every file goes through the same steps: read the text, parse it,
 * fill a record and run the validator's check for that kind. Problems gather in one list in load
 * order, and a catalogue is set only when its file gave none. Callers therefore test each optional
 * before using it.
 */
#include "core/data/GameCatalogue.h"

#include <fstream>
#include <sstream>

#include "core/data/Assets.h"
#include "core/data/CatalogueValidator.h"
#include "core/data/RecordJson.h"
#include "engine/core/Log.h"

namespace Orvane {
namespace {

// Reads and checks one file; a file that cannot be read or fails its checks leaves its catalogue
// unset and adds its problems to the list.
template <class T>
void LoadFile(const std::filesystem::path& folder, const char* fileName, std::optional<T>& catalogue,
              void (*checkCatalogue)(const T&, CatalogueCheck&), std::vector<std::string>& problems) {
  const std::filesystem::path path = folder / fileName;
  CatalogueCheck check(fileName);
  // Filled apart from the caller's optional, so a file that fails halfway never leaves a partly
  // read catalogue behind.
  T loaded;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    RecordJson::Read(Json::parse(text.str()), loaded);
    checkCatalogue(loaded, check);
  } catch (const std::exception& error) {
    // A failed open, parse or read becomes a problem like those the check finds, so the single
    // test below covers both.
    check.Fail("", error.what());
  }
  if (check.problems().empty()) {
    catalogue = std::move(loaded);
    return;
  }
  std::string message = "[DataManager] Catalogue " + path.string() + " is not usable:";
  for (const std::string& problem : check.problems()) message += "\n  " + problem;
  // All the problems of a file go out as one log entry, while the caller's list gets them one by
  // one.
  engine::Log::Error(message);
  problems.insert(problems.end(), check.problems().begin(), check.problems().end());
}

}  // namespace

GameCatalogue GameCatalogue::Load(const std::filesystem::path& folder) {
  using V = CatalogueValidator;
  GameCatalogue c;
  // An alias of the list inside the result, so each LoadFile call appends straight to what is
  // returned.
  std::vector<std::string>& problems = c.problems;
  LoadFile(folder, "bikes.json", c.bikes, &V::CheckBikes, problems);
  LoadFile(folder, "levels.json", c.levels, &V::CheckLevels, problems);
  LoadFile(folder, "maps.json", c.maps, &V::CheckMaps, problems);
  LoadFile(folder, "daily_quests.json", c.dailyQuests, &V::CheckDailyQuests, problems);
  LoadFile(folder, "words.json", c.words, &V::CheckWords, problems);
  // Runs only on a list that passed its check; the optional is unset otherwise and must not be
  // dereferenced.
  if (c.words) c.words->DropUnspellableWords();
  // The files held as CustomData share one check and differ only in file name and destination, so
  // a mixed-up pair here would still compile.
  LoadFile(folder, "colors.json", c.colors, &V::CheckCustoms, problems);
  LoadFile(folder, "decals.json", c.decals, &V::CheckCustoms, problems);
  LoadFile(folder, "gloves.json", c.gloves, &V::CheckCustoms, problems);
  LoadFile(folder, "keychains.json", c.keychains, &V::CheckCustoms, problems);
  LoadFile(folder, "daily_rewards.json", c.dailyRewards, &V::CheckRewards, problems);
  LoadFile(folder, "spin_rewards.json", c.spinRewards, &V::CheckWeightedRewards, problems);
  LoadFile(folder, "player_levels.json", c.playerLevels, &V::CheckPlayerLevels, problems);
  LoadFile(folder, "shop.json", c.shop, &V::CheckShop, problems);
  LoadFile(folder, "avatars.json", c.avatars, &V::CheckAvatars, problems);
  LoadFile(folder, "languages.json", c.languages, &V::CheckCustoms, problems);
  LoadFile(folder, "more_games.json", c.moreGames, &V::CheckCustoms, problems);
  LoadFile(folder, "endless_items.json", c.endlessItems, &V::CheckEndlessItems, problems);
  return c;
}

std::filesystem::path GameCatalogue::DefaultFolder() { return Assets::Folder() / "data"; }

std::shared_ptr<const GameCatalogue> GameCatalogue::Default() {
  // The static is initialised once even when several threads arrive together, and all callers
  // share the same read-only object. Files changed later are not seen until the process starts
  // again.
  static const std::shared_ptr<const GameCatalogue> catalogue =
      std::make_shared<const GameCatalogue>(Load(DefaultFolder()));
  return catalogue;
}

}  // namespace Orvane
