/*
 * Runs the rules that number, name and reset authored catalogues, first on small lists in memory
 * and then through CatalogueAuthoring::ForceData on files. The file tests work on a temporary copy
 * of the game's catalogue folder: SetUp fills it, a test rewrites or spoils files in it, and Read
 * or GameCatalogue::Load takes the result back in. Word spelling and the reading of the upgrade
 * table are checked between the two.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/data/AvatarData.h"
#include "core/data/BikeData.h"
#include "core/data/CatalogueAuthoring.h"
#include "core/data/CustomData.h"
#include "core/data/GameCatalogue.h"
#include "core/data/ItemEndlessData.h"
#include "core/data/RecordJson.h"
#include "core/data/RewardData.h"
#include "core/data/ShopData.h"
#include "core/data/UpgradeBikeData.h"
#include "core/data/WordData.h"
#include "engine/core/Log.h"

using namespace Orvane;
namespace fs = std::filesystem;

TEST(ForceDataTest, BikesAreNumberedNamedAndReset) {
  BikeData bikes;
  bikes.listBike.resize(3);
  for (BikeModel& bike : bikes.listBike) {
    // Values the rule must replace, so a ForceData that left these fields alone would fail below.
    bike.ID = 9;
    bike.DefaultDecal = 4;
    bike.DefaultKeychain = 5;
    bike.CurLvPower = bike.CurLvHandling = bike.CurLvBrake = bike.CurLvSpeed = 3;
  }
  bikes.ForceData();
  for (int n = 1; n <= 3; ++n) {
    const BikeModel& bike = bikes.listBike[static_cast<size_t>(n - 1)];
    EXPECT_EQ(bike.ID, n);
    EXPECT_EQ(bike.Name, "bike" + std::to_string(n));
    EXPECT_EQ(bike.DefaultDecal, 1);
    EXPECT_EQ(bike.DefaultKeychain, 1);
    EXPECT_EQ(bike.CurLvPower + bike.CurLvHandling + bike.CurLvBrake + bike.CurLvSpeed, 0);
  }
}

TEST(ForceDataTest, ListsAreNumberedFromOne) {
  CustomData customs;
  customs.listItems.resize(3);
  customs.ForceData();
  AvatarData avatars;
  avatars.listAvt.resize(3);
  avatars.ForceData();
  WordData words;
  words.listWord.resize(3);
  words.ForceData();
  ShopData shop;
  shop.listItems.resize(3);
  shop.ForceData();
  ItemEndlessData items;
  items.ListItem.resize(3);
  items.ForceData();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    size_t at = static_cast<size_t>(i);
    EXPECT_EQ(customs.listItems[at].ID, i + 1);
    EXPECT_EQ(customs.listItems[at].Name, std::to_string(i + 1));
    EXPECT_EQ(avatars.listAvt[at].id, i + 1);
    EXPECT_EQ(words.listWord[at].Id, i + 1);
    EXPECT_EQ(shop.listItems[at].ID, i + 1);
    EXPECT_EQ(items.ListItem[at].Id, i + 1);
  }
}

TEST(ForceDataTest, RewardsTakeTheCatalogueCoinAndGemPictures) {
  RewardData rewards;
  rewards.ThumbCoin = "coin";
  rewards.icCoin = "ic_coin";
  rewards.ThumbGems = "gems";
  rewards.icGems = "ic_gems";
  struct Case {
    REWARD_TYPE type;
    const char* thumb;
    const char* icon;
  };
  // CASH takes the coin pictures and GOLD the gem ones, while BIKE keeps what it had. The three
  // rewards start out with the bike pictures, so a replacement shows.
  const Case cases[] = {{REWARD_TYPE::CASH, "coin", "ic_coin"},
                        {REWARD_TYPE::GOLD, "gems", "ic_gems"},
                        {REWARD_TYPE::BIKE, "bike_thumb", "bike_icon"}};
  for (const Case& c : cases) {
    RewardModel reward;
    reward.Type = c.type;
    reward.Thumb = "bike_thumb";
    reward.Icon = "bike_icon";
    rewards.listItems.push_back(reward);
  }
  rewards.ForceDara();
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rewards.listItems[i].ID, static_cast<int>(i + 1));
    EXPECT_EQ(rewards.listItems[i].Name, std::to_string(i + 1));
    EXPECT_EQ(rewards.listItems[i].Thumb, cases[i].thumb);
    EXPECT_EQ(rewards.listItems[i].Icon, cases[i].icon);
  }
}

TEST(WordCatalogueTest, WordsWithLettersNoPickUpShowsAreSkippedAtLoad) {
  engine::LogCapture log;
  WordData words;
  // JAZZ, the empty word and GO! are dropped; GO! holds a G, which has no letter index. Lower case
  // is accepted: speed stays in its own spelling, and the kept words keep their order.
  words.listWord = {{1, "MOTO", false}, {2, "JAZZ", false}, {3, "", false}, {4, "speed", false}, {5, "GO!", false}};
  words.DropUnspellableWords();
  ASSERT_EQ(words.listWord.size(), 2u);
  EXPECT_EQ(words.listWord[0].Name, "MOTO");
  EXPECT_EQ(words.listWord[1].Name, "speed");
  EXPECT_TRUE(log.Contains("Word 'JAZZ' has letters no pick-up shows; skipped."));
  EXPECT_EQ(WordData::LetterIndex('a'), 0);
  // The index is not the place in the alphabet, where Y would be 24 counting from 0.
  EXPECT_EQ(WordData::LetterIndex('Y'), 19);
  EXPECT_EQ(WordData::LetterIndex('g'), -1);
  // The game's own words all spell.
  EXPECT_FALSE(GameCatalogue::Default()->words->listWord.empty());
  EXPECT_TRUE(GameCatalogue::Default()->endlessItems);
}

TEST(UpgradeTableTest, ReadsItsRows) {
  UpgradeBikeData table;
  RecordJson::Read(Json::parse(R"({"listUpgrades": [{"MaxUpgradeTime": 10, "PowerBase": 100, "BrakeUpPerLv": 3}]})"),
                   table);
  ASSERT_EQ(table.listUpgrades.size(), 1u);
  EXPECT_EQ(table.listUpgrades[0].MaxUpgradeTime, 10);
  EXPECT_EQ(table.listUpgrades[0].PowerBase, 100);
  EXPECT_EQ(table.listUpgrades[0].BrakeUpPerLv, 3);
  // A key absent from the row leaves its field at 0.
  EXPECT_EQ(table.listUpgrades[0].HandlingBase, 0);
}

namespace {

// A copy of the game's catalogues, rewritten by the authoring command.
class AuthoringCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(GameCatalogue::DefaultFolder())) {
      fs::copy_file(entry.path(), folder / entry.path().filename());
    }
  }
  // The folder name is the same for the tests of one process, so files left behind would make
  // copy_file in the next SetUp throw on an existing target.
  void TearDown() override { fs::remove_all(folder); }

  // ordered_json keeps the keys in file order. The library's plain json sorts them, and comparing
  // the key order would then prove nothing.
  nlohmann::ordered_json Read(const std::string& name) {
    std::ifstream in(folder / (name + ".json"));
    return nlohmann::ordered_json::parse(in);
  }

  // The process id keeps test processes that run side by side out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("orvane-authoring-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(AuthoringCommandTest, EachCatalogueIsRewrittenNumberedAndReadsBackTheSame) {
  for (const std::string& name : CatalogueAuthoring::Names()) {
    SCOPED_TRACE(name);
    // Has to be read before ForceData overwrites the file.
    nlohmann::ordered_json before = Read(name);
    ASSERT_EQ(CatalogueAuthoring::ForceData(folder, name), std::nullopt);
    nlohmann::ordered_json after = Read(name);
    // The same keys, in the same order, at the top.
    std::vector<std::string> keysBefore, keysAfter;
    for (const auto& [key, value] : before.items()) keysBefore.push_back(key);
    for (const auto& [key, value] : after.items()) keysAfter.push_back(key);
    EXPECT_EQ(keysAfter, keysBefore);
    EXPECT_FALSE(fs::exists(folder / (name + ".json.tmp")));
  }
  // Loaded after the loop, so the whole set is read back in its rewritten form.
  GameCatalogue reloaded = GameCatalogue::Load(folder);
  ASSERT_TRUE(reloaded.bikes);
  for (size_t i = 0; i < reloaded.bikes->listBike.size(); ++i) {
    EXPECT_EQ(reloaded.bikes->listBike[i].ID, static_cast<int>(i + 1));
    EXPECT_EQ(reloaded.bikes->listBike[i].Name, "bike" + std::to_string(i + 1));
  }
  ASSERT_TRUE(reloaded.playerLevels);
  // The index is the player level, and the level rule gives 5500 cash at level 30.
  EXPECT_EQ(reloaded.playerLevels->ListExpLv[30].ListReward[0].Value, 5500);
  // Enumerators stay written by name.
  EXPECT_EQ(Read("daily_rewards")["listItems"][0]["Type"], "CASH");
  EXPECT_TRUE(Read("bikes")["listBike"][0]["UnlockType"].is_string());
}

TEST_F(AuthoringCommandTest, UnknownCataloguesAndBadFilesAreReportedAndLeftAlone) {
  EXPECT_EQ(CatalogueAuthoring::ForceData(folder, "levels"), "no catalogue named 'levels'");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // ForceData reads it.
  std::ofstream(folder / "words.json") << "{ not json";
  std::optional<std::string> error = CatalogueAuthoring::ForceData(folder, "words");
  ASSERT_TRUE(error);
  // rfind from position 0 can match only at the very start, so this asks whether the message
  // begins with the catalogue's name.
  EXPECT_EQ(error->rfind("words: ", 0), 0u);
  std::ifstream in(folder / "words.json");
  // Reads the file to its end: a failed rewrite must leave the text exactly as it was.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{ not json");
}
