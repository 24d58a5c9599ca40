/*
 * Fills the road with pooled cars. Start pairs each car model with a pool by index, FixedUpdate
 * counts the time to the next wave, SpawnWave picks the lanes, and SpawnBot takes a car from the
 * pool and sets its speed, lane and direction. spawners and botModels are parallel lists, so an
 * entry added to or removed from one must be matched in the other. Cars in use are found as
 * children of BotHolder, which the methods for pausing, clearing and hiding go through.
 */
#include "ride/BotSpawnController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "ride/BikeController.h"
#include "ride/BotController.h"
#include "ride/BotDespawner.h"
#include "ride/BotLightController.h"
#include "ride/BotSpawner.h"
#include "ride/CollisionDetection.h"
#include "ride/Const.h"
#include "ride/LevelController.h"
#include "ride/NearMissDetection.h"
#include "ride/RideMode.h"
#include "ride/SensorController.h"

void BotSpawnController::Refs(engine::RefVisitor& visit) {
  visit(bike);
  visit(spawners);
  visit(botModels);
  visit(spawnersTrans);
  visit(modelsParent);
  visit(spawnPos);
  visit(BotHolder);
}

void BotSpawnController::Start() { SetUpPoolBot(); }

void BotSpawnController::SetUpPoolBot() {
  if (engine::GameObject* pools = spawnersTrans.Get()) {
    for (size_t i = 0; i < pools->childCount(); ++i) {
      auto* pool = pools->GetChild(i)->GetComponent<BotSpawner>();
      if (!pool) continue;
      pool->PoolHolder = BotHolder;
      // Children without a BotSpawner take no slot, so the n-th pool found belongs to the n-th
      // child of modelsParent.
      spawners.emplace_back(pool);
    }
  }
  if (engine::GameObject* models = modelsParent.Get()) {
    for (size_t i = 0; i < models->childCount(); ++i) {
      engine::GameObject* model = models->GetChild(i);
      model->SetActive(false);
      if (auto* despawner = model->GetComponent<BotDespawner>(); despawner && i < spawners.size()) {
        despawner->spawner = engine::Ref<Orvane::Spawner<BotController>>(spawners[i].Get());
      }
      // A child without a BotController still takes its slot, which keeps the indexes in step with
      // spawners; SpawnBot gives up when it draws such an empty entry.
      botModels.emplace_back(model->GetComponent<BotController>());
    }
  }
}

float BotSpawnController::NextInterval() const {
  float speed = bike ? bike->currentSpeed : 0;
  float interval = timeSpawnWithSpeed.Evaluate(speed) + offsetHard + RideMode::RelaxSpawnDelay();
  // The floor matters at high difficulty: a curve value of 1.5 with an offset of -2 would give
  // -0.5, and 0.5 is used instead.
  return std::max(kMinSpawnInterval, interval);
}

void BotSpawnController::FixedUpdate() {
  BikeController* b = bike.Get();
  // Below a speed of 50 the timer stands still rather than starting over, so the wave comes after
  // the rest of its time once the bike is fast again.
  if (!isPlay || !b || b->currentSpeed < 50 || RideMode::IsRelaxWithoutTraffic()) return;
  curTime += engine::Time::deltaTime();
  if (curTime <= timeSpawn) return;
  // The wait is fixed by the speed at this moment; later speed changes count from the wave after.
  // timeSpawn starts at 0, so the first wave does not wait.
  timeSpawn = NextInterval();
  StartRoutine(SpawnWave(Const::disSpawn));
  curTime = 0;
}

void BotSpawnController::SpawnInitGame() {
  // The opening wave uses its own distance and leaves the timer untouched.
  if (!RideMode::IsRelaxWithoutTraffic()) StartRoutine(SpawnWave(static_cast<float>(disSpawnInitGame)));
}

engine::Routine BotSpawnController::SpawnWave(float distance) {
  bool timeTrial = RideMode::IsTimeTrial();
  engine::Random& random = engine::Random::Shared();
  // One to three cars for four lanes, so a wave leaves at least one lane free. The count must stay
  // within the number of lanes, or the search for a new lane below would never end.
  int count = timeTrial ? 1 : random.Range(1, 4);
  std::vector<int> lanes;
  while (static_cast<int>(lanes.size()) < count) {
    // Time trials draw only lanes 3 and 4, the ones at positive x.
    int lane = timeTrial ? random.Range(3, 5) : random.Range(1, 5);
    if (std::find(lanes.begin(), lanes.end(), lane) == lanes.end()) lanes.push_back(lane);
  }
  for (int lane : lanes) {
    SpawnBot(GetXLane(lane), distance);
    // SpawnBot measures from where the bike is after each pause, so cars of one wave are staggered
    // along the road while the bike moves.
    co_await engine::WaitForSeconds{0.2f};
  }
}

BotController* BotSpawnController::SpawnBot(float x, float distance) {
  BikeController* b = bike.Get();
  if (!b || botModels.empty()) return nullptr;
  size_t index = static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(botModels.size())));
  BotController* model = botModels[index].Get();
  BotSpawner* pool = index < spawners.size() ? spawners[index].Get() : nullptr;
  if (!model || !pool) return nullptr;
  engine::Vec3 at{x, 0, b->GetPosition().z + distance};
  if (spawnPos) spawnPos->transform().SetPosition(at);
  BotController* car = pool->Spawn(model, at);
  if (!car) return nullptr;
  // An empty bike reference marks a car that has not been wired yet; WireOnFirstUse fills it, so
  // this must be read before.
  bool firstUse = !car->bikeController;
  if (firstUse) WireOnFirstUse(*car);

  float speed = engine::Random::Shared().Range(0.2f, 0.25f) * b->currentSpeed;
  // At a bike speed of 100 the car gets 20 to 25; at 40 the draw gives 8 to 10 and is raised to
  // 10.
  car->SetOriginSpeed(speed < 10 ? 10 : std::min(speed, 0.25f * b->currentSpeed));
  // A new car sets off at its own starting speed; a reused one would keep the last ride's.
  if (!firstUse) car->curSpeedZ = car->speedMax;
  car->SetOriginPos(x);
  car->SetPlayState(true);
  if (auto* collision = car->gameObject()->GetComponentInChildren<CollisionDetection>()) collision->ResetDetect();

  // The road type goes first because the next line reads isOnTwoLaneRoad. On a two-lane road the
  // cars at negative x are oncoming and are turned to face the bike.
  car->SetRoadType(roadType);
  car->SetLane(car->isOnTwoLaneRoad && x < 0);
  car->transform().localRotation = engine::Quat::Euler(0, car->isOppoLane ? 180.0f : 0.0f, 0);
  return car;
}

// Level 0 adds 1 s to the wait, level 2 takes 1 s off, and from level 3 on it stays at 2 s off.
void BotSpawnController::SetHardLv(float hardLv) { offsetHard = engine::Mathf::Clamp(1 - hardLv, -2.0f, 5.0f); }

void BotSpawnController::ClearCarsAround(engine::Vec3 spot) {
  engine::GameObject* holder = BotHolder.Get();
  if (!holder) return;
  // Cars are gathered first and returned afterwards, so the walk over the holder's children does
  // not depend on what despawning does to them.
  std::vector<BotController*> inTheWay;
  for (size_t i = 0; i < holder->childCount(); ++i) {
    engine::GameObject* object = holder->GetChild(i);
    auto* car = object->activeSelf() ? object->GetComponent<BotController>() : nullptr;
    if (!car) continue;
    engine::Vec3 at = car->transform().position();
    // For a spot at z 500, a car 2 to the side at z 509 is removed and one at z 510 stays.
    if (std::fabs(at.x - spot.x) < kClearHalfWidth && std::fabs(at.z - spot.z) < kClearHalfLength) {
      inTheWay.push_back(car);
    }
  }
  for (BotController* car : inTheWay) {
    car->ResetBotForPool();
    if (auto* despawner = car->GetComponent<BotDespawner>()) despawner->Despawn();
  }
}

void BotSpawnController::HideCarsAroundLens(engine::Vec3 lens) {
  engine::GameObject* holder = BotHolder.Get();
  if (!holder) return;
  for (size_t i = 0; i < holder->childCount(); ++i) {
    engine::GameObject* object = holder->GetChild(i);
    // Cars the lens has left must be visited too, as the same call shows their model again.
    if (auto* car = object->activeSelf() ? object->GetComponent<BotController>() : nullptr) car->HideModelAround(lens);
  }
}

void BotSpawnController::WireOnFirstUse(BotController& car) {
  car.bikeController = bike;
  if (auto* collision = car.gameObject()->GetComponentInChildren<CollisionDetection>()) {
    collision->bikeController = bike;
  }
  engine::GameObject* object = car.gameObject();
  // The near-miss zones are found by position: the first two children of the car's fourth child.
  // Reordering a car's children breaks this link.
  if (object->childCount() > 3) {
    engine::GameObject* zones = object->GetChild(3);
    for (size_t i = 0; i < 2 && i < zones->childCount(); ++i) {
      if (auto* zone = zones->GetChild(i)->GetComponent<NearMissDetection>()) zone->bike = bike;
    }
  }
  LevelController* level = LevelController::Instance();
  // Lamps start in day mode, and this is done once per car, so a car keeps its mode when it is
  // reused.
  if (level && !level->isDay && car.lightController) car.lightController->mode = BotLightMode::night;
}

void BotSpawnController::SetStateAllBot(bool playing) {
  engine::GameObject* holder = BotHolder.Get();
  if (!holder) return;
  for (size_t i = 0; i < holder->childCount(); ++i) {
    if (auto* car = holder->GetChild(i)->GetComponent<BotController>()) car->isPlay = playing;
  }
}

void BotSpawnController::SetPlayState(bool playing) {
  // Both parts are needed: the flag stops new waves, and the call below halts or starts the cars
  // already on the road.
  isPlay = playing;
  SetStateAllBot(playing);
}

float BotSpawnController::GetXLane(int index) {
  switch (index) {
    // Lanes count from left to right, with 1 and 2 at negative x.
    case 1: return -Const::xLane2;
    case 2: return -Const::xLane1;
    case 3: return Const::xLane1;
    case 4: return Const::xLane2;
    default: return 0;
  }
}
