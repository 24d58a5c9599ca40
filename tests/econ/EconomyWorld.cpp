/*
 * Builds the economy that the tests run against and takes it down again. The scratch folder comes
 * first, so loading and saving happen in a folder of the test's own; then the data manager loads
 * the catalogue, and the currency, reward and ride components are added on top of the loaded data.
 * A small toast hierarchy gives the screens something to show messages on. Pending saves are
 * flushed before the folder goes away.
 */
#include "EconomyWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <unistd.h>

#include "core/data/FileDataHelper.h"
#include "core/ui/UIManager.h"
#include "ride/services/RideServices.h"
#include "screens/GameRideScreens.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/core/SceneManager.h"

ScratchDataFolder::ScratchDataFolder() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test runs apart, and the counter keeps worlds within one process
  // apart.
  path = std::filesystem::temp_directory_path() /
         ("econ_tests_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(path);
  engine::Device::Current().SetDataFolder(path);
}

ScratchDataFolder::~ScratchDataFolder() {
  // Pending writes must finish first, or one could land in the folder while it is being removed or
  // after.
  Orvane::FileDataHelper::FlushSaves();
  std::filesystem::remove_all(path);
}

EconomyWorld::EconomyWorld(std::shared_ptr<const Orvane::GameCatalogue> catalogue) {
  eng.scenes().Register("Main", [](engine::Scene&) {});
  eng.scenes().LoadScene("Main");
  data = engine::GameObject::Create("DataManager")->AddComponent<Orvane::DataManager>();
  // Has to be in place before the loading routine starts on the next line.
  data->catalogue = std::move(catalogue);
  data->StartRoutine(data->DoLoadData());
  // Loading is a routine, so the engine must be stepped until it reports done. EXPECT is used
  // because the ASSERT macros return from the function, which a constructor does not allow.
  EXPECT_TRUE(eng.RunUntil([this] { return data->dataLoaded; }, 11));

  auto* managers = engine::GameObject::Create("Managers");
  currency = managers->AddComponent<CurrencyManager>();
  exp = managers->AddComponent<ExpPlayerManager>();
  rewards = managers->AddComponent<RewardManager>();
  calc = engine::GameObject::Create("Calculator")->AddComponent<IngameCalculator>();
  rideRewards = managers->AddComponent<LevelRewardCalculator>();

  auto* screens = engine::GameObject::Create("Screens");
  auto* popups = engine::GameObject::Create("Popups", screens);
  toast = engine::GameObject::Create("UIToast", popups)->AddComponent<Orvane::UIToast>();
  toast->message = engine::GameObject::Create("Message", toast->gameObject())->AddComponent<engine::Text>();
  // Starts hidden, so a toast seen active later was shown by the test's own action.
  toast->gameObject()->SetActive(false);
  // Added last, when the popups and the toast below it already exist.
  screens->AddComponent<Orvane::UIManager>();
  RideServices::Current().UseScreens(std::make_unique<Orvane::GameRideScreens>());
  data->Save();
}

// Runs before the members are destroyed, so the engine and the data manager still exist during the
// flush.
EconomyWorld::~EconomyWorld() { Orvane::FileDataHelper::FlushSaves(); }

void EconomyWorld::OwnBikes(int count) {
  // IDs start at 1: a count of 3 opens bikes 1 to 3 and closes 4 and 5, and 0 closes them all.
  for (Orvane::BikeModel& bike : Bikes()) bike.Unlock = bike.ID <= count;
  data->Save();
}

std::shared_ptr<const Orvane::GameCatalogue> EconomyWorld::TestCatalogue() {
  auto catalogue = std::make_shared<Orvane::GameCatalogue>();

  Orvane::BikeData bikes;
  for (int id = 1; id <= 5; ++id) {
    Orvane::BikeModel bike;
    bike.ID = id;
    bike.Name = "bike" + std::to_string(id);
    bike.MaxLvUpgrade = 5;
    bike.PriceUpBase = 1000;
    bike.PriceUpPerLvFactor = 0.5f;
    bike.SpeedBase = 180;
    bike.PowerUpPerLv = 4;
    bikes.listBike.push_back(bike);
  }
  catalogue->bikes = bikes;

  auto level = [](int id, MODE_TYPE mode) {
    Orvane::LevelModel l;
    l.ID = id;
    l.Mode = mode;
    l.FirstCompeleted = true;
    l.FirstCompletedBonus = true;
    return l;
  };
  Orvane::LevelData levels;
  Orvane::ModeModel career;
  career.ID = 1;
  career.Mode = MODE_TYPE::CAREER;
  Orvane::CampaignModel liberty;
  liberty.ID = 1;
  liberty.Mode = CAMPAIGN_MODE_TYPE::LIBERTY;
  for (int id = 1; id <= 5; ++id) liberty.levels.push_back(level(id, MODE_TYPE::CAREER));
  // Only the campaign's first level starts open.
  liberty.levels.front().Unlock = true;
  career.campaigns.push_back(liberty);
  levels.Modes.push_back(career);
  const std::pair<int, MODE_TYPE> others[] = {
      {2, MODE_TYPE::TIME_TRIAL}, {3, MODE_TYPE::ENDLESS}, {4, MODE_TYPE::RELAX}, {5, MODE_TYPE::FREE_RIDE}};
  for (auto [id, type] : others) {
    Orvane::ModeModel mode;
    mode.ID = id;
    mode.Mode = type;
    // These modes hold their one level directly, while career keeps its levels inside a campaign.
    mode.levels.push_back(level(1, type));
    levels.Modes.push_back(mode);
  }
  catalogue->levels = levels;

  Orvane::MapData maps;
  Orvane::MapModel highway;
  highway.ID = 1;
  highway.Name = "Highway";
  for (int id = 1; id <= 3; ++id) {
    Orvane::TimeMap time;
    time.ID = id;
    highway.Times.push_back(time);
  }
  maps.maps.push_back(highway);
  catalogue->maps = maps;

  Orvane::PLayerExpData playerLevels;
  // ForceData fills existing rows, so the size comes first; row 0 starts at 0, row 1 at 100 and
  // row 49 at 2980.
  playerLevels.ListExpLv.resize(50);
  playerLevels.ForceData();
  catalogue->playerLevels = playerLevels;
  return catalogue;
}
