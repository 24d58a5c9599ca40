/*
 * Checks that loading the game's catalogues rejects bad data and says where it is. A test copies
 * the real catalogue folder, damages one or more of the copied files and runs GameCatalogue::Load
 * on the copy. The outcome is then read from two places: the catalogue's problems list, whose
 * entries start with the file name, and the captured log, where a rejected file is expected to add
 * one error. The tests lean on the shipped catalogues being valid, because a case starts from them
 * and must fail for its own change alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "DataTestSupport.h"
#include "core/data/GameCatalogue.h"
#include "core/data/RecordJson.h"
#include "engine/core/Log.h"

using namespace Orvane;

namespace {

// A copy of the game's catalogue folder whose files a test may change.
class CatalogueFolder {
 public:
  // The files are copied into a fresh temporary folder, so a test may damage or delete them
  // without touching the catalogues that other tests load.
  CatalogueFolder() : folder_(datatest::MakeTempFolder()) {
    std::filesystem::copy(GameCatalogue::DefaultFolder(), folder_, std::filesystem::copy_options::recursive);
  }
  ~CatalogueFolder() { std::filesystem::remove_all(folder_); }

  // Parses the copied file, lets the callback edit the parsed tree, then writes it back whole. The
  // output stream is a temporary that closes at the end of its statement, so the text is on disk
  // before a following Load reads it. The file must hold valid JSON beforehand, because parsing
  // comes first.
  void Change(const std::string& file, const std::function<void(Json&)>& change) {
    std::ifstream in(folder_ / file);
    Json json = Json::parse(in);
    change(json);
    std::ofstream(folder_ / file) << json.dump();
  }
  // Replaces the file's text without parsing it, which lets a test store JSON that is cut short or
  // otherwise broken.
  void Write(const std::string& file, const std::string& text) { std::ofstream(folder_ / file) << text; }
  const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// Compares only the start of a problem, so a case can give just the file and field, or go on into
// the message when the wording matters, as in "must not be empty".
bool Names(const std::vector<std::string>& problems, const std::string& fileAndField) {
  for (const std::string& problem : problems) {
    if (problem.starts_with(fileAndField)) return true;
  }
  return false;
}

}  // namespace

// This is the baseline for the cases below: if the unchanged catalogues had problems, a failure
// there could not be pinned on the change a case makes.
TEST(CatalogueValidation, TheGamesOwnCataloguesPass) {
  EXPECT_TRUE(datatest::GameCatalogueForTests()->problems.empty());
}

TEST(CatalogueValidation, EachBadValueIsRejectedWithItsFileAndField) {
  struct Case {
    const char* file;
    std::function<void(Json&)> change;
    const char* named;  // the start of the problem: file and field
  };
  // Static storage lets the lambdas in the table use the constant with empty capture lists.
  static constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const Case cases[] = {
      {"bikes.json", [](Json& j) { j["listBike"][0]["maxEngineGear"] = kMax; },
       "bikes.json: listBike[0].maxEngineGear"},
      {"bikes.json", [](Json& j) { j["listBike"][1]["maxEngineGear"] = 0; }, "bikes.json: listBike[1].maxEngineGear"},
      {"bikes.json", [](Json& j) { j["listBike"][2]["MaxLvUpgrade"] = kMax; }, "bikes.json: listBike[2].MaxLvUpgrade"},
      {"bikes.json", [](Json& j) { j["listBike"][0]["PowerUpPerLv"] = -5; }, "bikes.json: listBike[0].PowerUpPerLv"},
      {"bikes.json", [](Json& j) { j["listBike"][0]["SpeedBase"] = 0; }, "bikes.json: listBike[0].SpeedBase"},
      {"bikes.json",
       [](Json& j) {
         j["listBike"][0]["maxEngineGear"] = 1;  // one gear starts at 20: the top speed must be above it
         j["listBike"][0]["SpeedBase"] = 20;
       },
       "bikes.json: listBike[0].SpeedBase"},
      {"bikes.json", [](Json& j) { j["listBike"][0]["PriceUpPerLvFactor"] = 1e30; },
       "bikes.json: listBike[0].PriceUpPerLvFactor"},
      {"bikes.json", [](Json& j) { j["listBike"][0]["Price"] = -1; }, "bikes.json: listBike[0].Price"},
      {"bikes.json", [](Json& j) { j["listBike"] = Json::array(); }, "bikes.json: listBike: must not be empty"},
      {"bikes.json", [](Json& j) { j["listBike"][1]["ID"] = 1; }, "bikes.json: listBike[1].ID"},
      {"levels.json", [](Json& j) { j["Modes"] = Json::array(); }, "levels.json: Modes: must not be empty"},
      {"levels.json", [](Json& j) { j["Modes"][1]["ID"] = 1; }, "levels.json: Modes[1].ID"},
      {"levels.json", [](Json& j) { j["Modes"][2]["Mode"] = "CAREER"; }, "levels.json: Modes[2].Mode"},
      {"levels.json", [](Json& j) { j["Modes"][0]["campaigns"][0]["levels"][3]["LevelDistance"] = 1e9; },
       "levels.json: Modes[0].campaigns[0].levels[3].LevelDistance"},
      {"levels.json", [](Json& j) { j["Modes"][0]["campaigns"][1]["levels"][0]["BaseTime"] = -30; },
       "levels.json: Modes[0].campaigns[1].levels[0].BaseTime"},
      {"levels.json", [](Json& j) { j["Modes"][0]["campaigns"][0]["levels"][2]["MapType"] = 9; },
       "levels.json: Modes[0].campaigns[0].levels[2].MapType"},
      {"levels.json", [](Json& j) { j["Modes"][0]["campaigns"][0]["levels"][4]["ID"] = 2; },
       "levels.json: Modes[0].campaigns[0].levels[4].ID"},
      {"levels.json", [](Json& j) { j["Modes"][0]["levels"][0]["BaseCash"] = -100; },
       "levels.json: Modes[0].levels[0].BaseCash"},
      {"levels.json", [](Json& j) { j["Modes"][0]["campaigns"][2]["levels"] = Json::array(); },
       "levels.json: Modes[0].campaigns[2].levels: must not be empty"},
      {"levels.json", [](Json& j) { j["Modes"][2]["levels"] = Json::array(); }, "levels.json: Modes[2].levels"},
      {"levels.json", [](Json& j) { j["Modes"][3]["trafficDensity"] = 500; }, "levels.json: Modes[3].trafficDensity"},
      {"levels.json", [](Json& j) { j["Modes"][0]["campaigns"][0]["levels"][0]["ID"] = 99; },
       "levels.json: Modes: the LIBERTY campaign must hold level 1"},
      {"maps.json", [](Json& j) { j["maps"][0]["Times"] = Json::array(); },
       "maps.json: maps[0].Times: must not be empty"},
      {"maps.json", [](Json& j) { j["maps"][1]["ID"] = 7; }, "maps.json: maps[1].ID"},
      {"colors.json", [](Json& j) { j["listItems"] = Json::array(); }, "colors.json: listItems: must not be empty"},
      {"gloves.json", [](Json& j) { j["listItems"][1]["ID"] = 1; }, "gloves.json: listItems[1].ID"},
      {"decals.json", [](Json& j) { j["listItems"][0]["Price"] = -10; }, "decals.json: listItems[0].Price"},
      {"spin_rewards.json", [](Json& j) { j["listItems"][0]["RewardRate"] = -1; },
       "spin_rewards.json: listItems[0].RewardRate"},
      {"spin_rewards.json",
       [](Json& j) {
         // The rule concerns the list as a whole, so every rate has to be set to 0 to break it.
         for (Json& item : j["listItems"]) item["RewardRate"] = 0;
       },
       "spin_rewards.json: listItems: at least one RewardRate must be above 0"},
      {"daily_rewards.json", [](Json& j) { j["listItems"][0]["Value"] = -5; },
       "daily_rewards.json: listItems[0].Value"},
      {"daily_rewards.json", [](Json& j) { j["listItems"] = Json::array(); },
       "daily_rewards.json: listItems: must not be empty"},
      {"player_levels.json", [](Json& j) { j["ListExpLv"] = Json::array(); },
       "player_levels.json: ListExpLv: must not be empty"},
      {"player_levels.json", [](Json& j) { j["ListExpLv"][5]["BaseExp"] = 1; },
       "player_levels.json: ListExpLv[5].BaseExp"},
      {"player_levels.json", [](Json& j) { j["ListExpLv"][3]["Id"] = 2; }, "player_levels.json: ListExpLv[3].Id"},
      {"shop.json", [](Json& j) { j["listItems"][1]["ID"] = j["listItems"][0]["ID"]; }, "shop.json: listItems[1].ID"},
      {"daily_quests.json", [](Json& j) { j["listQuest"][0]["Target"] = -1; },
       "daily_quests.json: listQuest[0].Target"},
      {"words.json", [](Json& j) { j["listWord"][1]["Id"] = j["listWord"][0]["Id"]; }, "words.json: listWord[1].Id"},
      {"bikes.json", [](Json& j) { j["listBike"][0]["ID"] = "one"; }, "bikes.json: listBike: ID: expected an integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    // A new copy for each case keeps the changes from adding up, so the problems found belong to
    // this case alone.
    CatalogueFolder folder;
    folder.Change(c.file, c.change);
    // The capture has to exist before Load runs, or the error logged during loading would be
    // missed.
    engine::LogCapture log;
    GameCatalogue catalogue = GameCatalogue::Load(folder.path());
    EXPECT_TRUE(Names(catalogue.problems, c.named)) << ::testing::PrintToString(catalogue.problems);
    // Damage in one file must not bring up problems in another, so every entry has to start with
    // the changed file's name.
    for (const std::string& problem : catalogue.problems) EXPECT_TRUE(problem.starts_with(c.file)) << problem;
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
  }
}

// Four files are broken in four different ways: a value out of range, JSON cut short, a malformed
// colour and a missing file. Each must cost only its own catalogue.
TEST(CatalogueValidation, AFileThatFailsIsLeftUnsetAndLoggedAndTheOthersLoad) {
  CatalogueFolder folder;
  folder.Change("bikes.json", [](Json& j) { j["listBike"][0]["maxEngineGear"] = 0; });
  folder.Write("maps.json", "{\"maps\": [");
  // The last character of the colour code, G, is not a hexadecimal digit. The rest of the entry is
  // well-formed JSON, so parsing alone would not stop it.
  folder.Write("colors.json", R"({"type": "COLOR", "listItems": [{"ID": 1, "ColorCode": "#12345G"}]})");
  std::filesystem::remove(folder.path() / "words.json");
  engine::LogCapture log;
  GameCatalogue catalogue = GameCatalogue::Load(folder.path());
  // One error for each damaged file: bikes, maps, colors and words.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 4);
  EXPECT_FALSE(catalogue.colors.has_value());
  EXPECT_FALSE(catalogue.bikes.has_value());
  EXPECT_FALSE(catalogue.maps.has_value());
  EXPECT_FALSE(catalogue.words.has_value());
  // The levels file was left alone, so it must load even though the bikes and maps did not.
  EXPECT_TRUE(catalogue.levels.has_value());
  EXPECT_TRUE(Names(catalogue.problems, "maps.json: "));
  EXPECT_TRUE(Names(catalogue.problems, "words.json: cannot open the file"));
}
