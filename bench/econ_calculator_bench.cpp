#include <benchmark/benchmark.h>

#include "core/data/LevelModel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "ride/progression/IngameCalculator.h"

namespace {

// A bike running at high speed in the oncoming lane, with the front wheel up.
class SteadyBike : public engine::ComponentOf<SteadyBike>, public ICalculatorBike {
 public:
  float CurrentSpeed() const override { return 160; }
  float TopSpeed() const override { return 200; }
  float CurrentRpm() const override { return 4000; }
  float MaxRpm() const override { return 5500; }
  bool FrontLifted() const override { return true; }
  int LaneIndex() const override { return -1; }
  float ForwardPosition() const override { return z; }
  float z = 0;
};

struct Ride {
  Ride() {
    eng.scenes().Register("Race", [](engine::Scene&) {});
    eng.scenes().LoadScene("Race");
    bike = engine::GameObject::Create("Bike")->AddComponent<SteadyBike>();
    calc = engine::GameObject::Create("Calculator")->AddComponent<IngameCalculator>();
    level.Mode = MODE_TYPE::ENDLESS;
    level.LevelType = LEVEL_TYPE::REACH_NEARMISS;
    level.TargetNearMiss = 1'000'000;
    calc->roadEndless = ROAD_TYPE::TWO_LANE;
    calc->ResetCalculator();
    calc->SetMissionTarget(&level);
    calc->SetBike(bike);
    calc->StartCalculate();
  }
  engine::Engine eng;
  Orvane::LevelModel level;
  SteadyBike* bike = nullptr;
  IngameCalculator* calc = nullptr;
};

// One physics step of a scored ride: the speed display, timers, lanes, score and mission check.
void BM_CalculatorStep(benchmark::State& state) {
  Ride ride;
  for (auto _ : state) {
    ride.bike->z += 1;
    ride.calc->FixedUpdate();
  }
  benchmark::DoNotOptimize(ride.calc->score);
}
BENCHMARK(BM_CalculatorStep);

// A near miss in an endless ride: the combo timer restarts and the points are added.
void BM_NearMiss(benchmark::State& state) {
  Ride ride;
  for (auto _ : state) ride.calc->NearMissAdd(1);
  benchmark::DoNotOptimize(ride.calc->score);
}
BENCHMARK(BM_NearMiss);

}  // namespace
