#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "ride/RideSandbox.h"
#include "ride/BikeController.h"
#include "ride/BotSpawnController.h"
#include "ride/LevelController.h"

namespace {

int CarsOnTheRoad(BotSpawnController& traffic) {
  engine::GameObject* holder = traffic.BotHolder.Get();
  int cars = 0;
  for (size_t i = 0; i < holder->childCount(); ++i) cars += holder->GetChild(i)->activeSelf() ? 1 : 0;
  return cars;
}

// Keeps the fastest bike at its top speed between the two lanes of its side, reviving it at once
// when a car changing lane takes it out.
void KeepRiding(RideSandbox& ride) {
  BikeController& bike = ride.Bike();
  if (bike.carStatus == CarStatus::CRASHED) ride.Level().OnRevive();
  bike.currentGear = bike.controllerData.maxEngineGear;
  bike.currentSpeed = bike.controllerData.maxSpeed;
  engine::Vec3 p = bike.GetPosition();
  bike.transform().SetPosition({3.65f, p.y, p.z});
}

// The game logic of one frame of an endless ride at top speed in the densest traffic the spawner
// allows: the hardest difficulty offset, so a wave of one to three cars every half second.
void BM_RideFrameAtTopSpeedInDensestTraffic(benchmark::State& state) {
  RideSandbox ride;
  Orvane::PlayerModel& player = ride.Data().playerModel();
  player.currentBike = ride.Data().TotalCar();
  ride.StartRoadRide(MODE_TYPE::ENDLESS, ROAD_TYPE::TWO_LANE);
  ride.Traffic().offsetHard = -2;
  ride.HoldThrottle();
  for (int i = 0; i < 60 * 20; ++i) {
    KeepRiding(ride);
    ride.Frame();
  }
  int maxCars = 0;
  for (auto _ : state) {
    KeepRiding(ride);
    ride.Frame();
    maxCars = std::max(maxCars, CarsOnTheRoad(ride.Traffic()));
  }
  state.counters["cars"] = CarsOnTheRoad(ride.Traffic());
  state.counters["maxCars"] = maxCars;
  state.counters["speed"] = ride.Bike().currentSpeed;
}
BENCHMARK(BM_RideFrameAtTopSpeedInDensestTraffic)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace
