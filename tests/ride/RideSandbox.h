#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

#include "RecordingRide.h"
#include "core/data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

class BikeController;
class BotSpawnController;
class IngameCalculator;
class InputController;
class LevelController;

// A ride in a few lines: a main scene with the data manager (a new player, the game's own
// catalogues, an empty save folder) and the level controller, a race scene, and a ride started
// in it, stepped frame by frame at 60 frames a second.
//
//   RideSandbox ride;
//   ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 1);
//   ride.Throttle(true);
//   ride.Run(10);
class RideSandbox {
 public:
  explicit RideSandbox(uint64_t seed = 7);
  ~RideSandbox();
  RideSandbox(const RideSandbox&) = delete;
  RideSandbox& operator=(const RideSandbox&) = delete;

  // Career or time-trial level of a campaign, in the race scene of its own map and time of day
  // (or of another map, as a random draw may choose).
  bool StartCampaignLevel(CAMPAIGN_MODE_TYPE campaign, int levelId, std::optional<MAP_TYPE> sceneMap = {});
  // An endless, relax or free ride on the day highway.
  bool StartRoadRide(MODE_TYPE mode, ROAD_TYPE road = ROAD_TYPE::ONE_LANE, float trafficDensity = 50,
                     MAP_TYPE map = MAP_TYPE::HIGHWAY);
  // A ride that keeps the bike alone on the road (relax with no traffic).
  bool StartEmptyRoad() { return StartRoadRide(MODE_TYPE::RELAX, ROAD_TYPE::ONE_LANE, 0); }
  // Stops the spawner and takes every car off the road.
  void ClearTraffic();

  void Run(float seconds) { eng.RunFor(seconds); }
  void Frame() { eng.Step(kFrame); }
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    return eng.RunUntil(condition, maxSeconds, kFrame);
  }
  void Throttle(bool pressed);
  void Brake(bool pressed);
  // Keeps the throttle pressed the way a player holds the pedal: pressed again whenever the ride
  // has released it (a crash, a revive) and the controls are on.
  void HoldThrottle();

  BikeController& Bike();
  IngameCalculator& Calculator();
  BotSpawnController& Traffic();
  InputController& Input();
  LevelController& Level();
  Orvane::DataManager& Data() { return *data_; }
  // The first bike of the catalogue, the one a new player rides.
  Orvane::BikeModel& CurrentBike();

  static constexpr float kFrame = 1.0f / 60.0f;

  engine::LogCapture log;
  engine::Engine eng;
  RecordingRide record;

 private:
  bool StartRide(Orvane::LevelModel* level, MAP_TYPE map, MAP_TIME time);
  bool LoadRaceScene(MAP_TYPE map, MAP_TIME time);

  std::filesystem::path folder_;
  Orvane::DataManager* data_ = nullptr;
  LevelController* level_ = nullptr;
};
