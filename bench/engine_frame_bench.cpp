/*
 * Measures one engine step over a scene that mixes per-frame updates, fixed updates and waiting
 * routines. The scene callback creates the objects, a pass over the components then starts the
 * routines, and the timed loop does nothing but step.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

struct Spinner : engine::ComponentOf<Spinner> {
  float angle = 0;
  void Update() override { angle += engine::Time::deltaTime() * 90.0f; }
  void FixedUpdate() override { transform().localPosition.z += 0.1f; }
};

struct Ticker : engine::ComponentOf<Ticker> {
  int ticks = 0;
  engine::Routine Tick() {
    // Never returns, so the routine count stays constant during the run. At 60 frames a second a
    // 0.05 s wait spans about three frames.
    for (;;) {
      co_await engine::WaitForSeconds{0.05f};
      ++ticks;
    }
  }
};

// One frame of the engine with 2,000 active components and 500 running routines.
void BM_EngineFrame(benchmark::State& state) {
  engine::Engine eng;
  eng.scenes().Register("Bench", [](engine::Scene&) {
    for (int i = 0; i < 1500; ++i) engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
    for (int i = 0; i < 500; ++i) engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
  });
  eng.scenes().LoadScene("Bench");
  eng.ForEachComponent([](engine::Component* c) {
    if (auto* ticker = dynamic_cast<Ticker*>(c)) ticker->StartRoutine(ticker->Tick());
  });
  for (auto _ : state) eng.Step(1.0f / 60.0f);
  state.counters["routines"] = static_cast<double>(eng.routines().RunningCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
