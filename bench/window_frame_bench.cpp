#ifdef ORVANE_HAVE_WINDOW
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <vector>

#include "art/BikeArt.h"
#include "art/CarArt.h"
#include "art/RaceLook.h"
#include "art/RoadArt.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/WindowRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::GameObject;

// Drives traffic down the road so every car's transform changes each frame.
struct Driving : engine::ComponentOf<Driving> {
  float speed = 20;
  void Update() override { transform().localPosition.z += speed * engine::Time::deltaTime(); }
};

void BuildRace(const std::string& sceneName, int carCount) {
  RaceLook look = *RaceLook::ForScene(sceneName);
  look.Build();
  GameObject* holder = GameObject::Create("MapHolder");
  for (int part = 0; part < 2; ++part) {
    GameObject* road = GameObject::Create("Part", holder);
    road->transform().localPosition.z = part * 731.3f;
    RoadArt::BuildRoadPart(road, look, 731.3f);
  }
  const float lanes[] = {-5.4f, -1.9f, 1.9f, 5.4f};
  for (int i = 0; i < carCount; ++i) {
    GameObject* car = GameObject::Create("Car");
    car->transform().localPosition = {lanes[i % 4], 0, 12.0f + i * 6.0f};
    if (lanes[i % 4] < 0) car->transform().SetLocalEulerAngles({0, 180, 0});
    car->AddComponent<engine::MeshRenderer>(CarArt::Car(static_cast<CarArt::Body>(i % CarArt::kBodyCount), CarArt::Paint(i)));
    car->AddComponent<Driving>()->speed = lanes[i % 4] < 0 ? -15.0f : 18.0f;
  }
  GameObject* bike = BikeArt::Build(nullptr);
  bike->transform().localPosition = {1.9f, 0, 5};
  bike->AddComponent<Driving>()->speed = 25;
  GameObject* cam = GameObject::Create("MoveCam", bike);
  cam->transform().localPosition = {0, 2.2f, -4};
  cam->transform().SetLocalEulerAngles({10, 0, 0});
  cam->AddComponent<engine::Camera>();
}

// One frame of a race scene with 40 cars at 1280x720, drawn and presented: on the machines
// without a graphics card this is Mesa's software renderer. Run under a display
// (xvfb-run -s "-screen 0 1920x1080x24" build/orvane_bench --benchmark_filter=Window).
void BM_WindowRaceFrame(benchmark::State& state, const char* sceneName) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display: run under xvfb-run");
    return;
  }
  engine::Engine eng;
  eng.scenes().Register(sceneName, [sceneName](engine::Scene&) { BuildRace(sceneName, 40); });
  eng.scenes().LoadScene(sceneName);
  auto window = engine::SdlWindow::Open({std::getenv("BW") ? atoi(std::getenv("BW")) : 1280, std::getenv("BH") ? atoi(std::getenv("BH")) : 720, "bench", false, false});
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 window");
    return;
  }
  engine::WindowRenderer renderer(*window);
  eng.AddHook(engine::FramePhase::Render, [&] {
    renderer.Draw(eng);
    window->Present();
    glFinish();
  });
  for (auto _ : state) eng.Step(1.0f / 60.0f);
  state.counters["draws"] = renderer.lastDrawCalls();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_WindowRaceFrame, highway_day, "highway_day")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowRaceFrame, city_night, "city_night")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
#endif
