#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "core/data/DataManager.h"
#include "core/data/GameCatalogue.h"
#include "core/ui/UIToast.h"
#include "engine/core/Engine.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/ExpPlayerManager.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "ride/progression/RewardManager.h"

// A data folder of its own, removed afterwards.
struct ScratchDataFolder {
  ScratchDataFolder();
  ~ScratchDataFolder();
  std::filesystem::path path;
};

// The main scene's economy over a new player's loaded data: the data manager, the currency,
// experience and reward managers, a ride calculator and the ride reward calculator.
struct EconomyWorld {
  explicit EconomyWorld(std::shared_ptr<const Orvane::GameCatalogue> catalogue = TestCatalogue());
  ~EconomyWorld();

  // Five bikes (bike 1 owned), career with a LIBERTY campaign of five levels, endless, time trial,
  // relax and free ride, one map with three times of day, and the player-level table of 50 levels.
  static std::shared_ptr<const Orvane::GameCatalogue> TestCatalogue();

  Orvane::PlayerModel& player() { return data->playerModel(); }
  std::vector<Orvane::ModeModel>& Modes() { return *data->GetListMode(); }
  std::vector<Orvane::MapModel>& Maps() { return *data->GetMapList(); }
  std::vector<Orvane::BikeModel>& Bikes() { return *data->GetBikeList(); }
  Orvane::CampaignModel& Liberty() { return *data->CurrentCampaign(); }
  // Bikes 1..count owned, the rest not; saved, so that the owned count follows.
  void OwnBikes(int count);

  ScratchDataFolder folder;
  engine::Engine eng;
  Orvane::DataManager* data = nullptr;
  CurrencyManager* currency = nullptr;
  ExpPlayerManager* exp = nullptr;
  RewardManager* rewards = nullptr;
  IngameCalculator* calc = nullptr;
  LevelRewardCalculator* rideRewards = nullptr;
  Orvane::UIToast* toast = nullptr;  // the screens' toast, under the screen controller
};
