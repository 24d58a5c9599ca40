#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace {

// One advance of the tween manager with 1,000 endless yoyo tweens running, about what a busy
// screen with many animated cards has.
void BM_TweenAdvance(benchmark::State& state) {
  engine::Engine eng;
  auto& tweens = eng.Get<engine::TweenManager>();
  std::vector<float> values(1000);
  for (float& value : values) {
    tweens.TweenFloat(0, 1, 0.5f, [&value](float v) { value = v; })
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (auto _ : state) tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_TweenAdvance)->Unit(benchmark::kMicrosecond);

// Starting and finishing short tweens, as button presses and pop-ups do.
void BM_TweenChurn(benchmark::State& state) {
  engine::Engine eng;
  auto& tweens = eng.Get<engine::TweenManager>();
  float value = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) tweens.TweenFloat(0, 1, 0.05f, [&value](float v) { value = v; });
    for (int frame = 0; frame < 4; ++frame) tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
