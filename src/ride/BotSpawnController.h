#pragma once
#include <vector>

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "ride/AnimationCurve.h"

class BikeController;
class BotController;
class BotSpawner;

// Places traffic on the road ahead of the bike while a ride runs: one pool per car model, lanes
// drawn at random, waves spaced in time by the bike's speed plus a difficulty offset. It lives on
// the race scene's "BotSpawner" object.
class BotSpawnController : public engine::ComponentOf<BotSpawnController> {
 public:
  // The shortest time between two waves.
  static constexpr float kMinSpawnInterval = 0.5f;
  // How far from a revive spot, across and along the road, a car is in the bike's way.
  static constexpr float kClearHalfWidth = 2.6f;
  static constexpr float kClearHalfLength = 10.0f;

  engine::Ref<BikeController> bike;
  std::vector<engine::Ref<BotSpawner>> spawners;
  std::vector<engine::Ref<BotController>> botModels;
  engine::Ref<engine::GameObject> spawnersTrans;
  engine::Ref<engine::GameObject> modelsParent;
  engine::Ref<engine::GameObject> spawnPos;
  engine::Ref<engine::GameObject> BotHolder;
  AnimationCurve timeSpawnWithSpeed;
  ROAD_TYPE roadType = ROAD_TYPE::ONE_LANE;
  float timeSpawn = 0;
  float curTime = 0;
  bool isPlay = false;
  int disSpawnInitGame = 120;
  float offsetHard = 0;

  void Start() override;
  void FixedUpdate() override;
  void Refs(engine::RefVisitor& visit) override;

  void SpawnInitGame();
  void SetStateAllBot(bool playing);
  void SetPlayState(bool playing);
  // Places a car of a random model on the lane at x, distance ahead of the bike.
  BotController* SpawnBot(float x, float distance);
  // The seconds until the next wave at the bike's current speed.
  float NextInterval() const;
  static float GetXLane(int index);
  // offsetHard = 1 - hardLv, kept within -2..5.
  void SetHardLv(float hardLv);
  // Returns to their pools the cars that overlap a spot of the road, where the bike is put back after a crash.
  void ClearCarsAround(engine::Vec3 spot);
  // No car's model is drawn around the camera's lens.
  void HideCarsAroundLens(engine::Vec3 lens);

 private:
  void SetUpPoolBot();
  engine::Routine SpawnWave(float distance);
  void WireOnFirstUse(BotController& car);
};
