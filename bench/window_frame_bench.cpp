#ifdef ORVANE_HAVE_WINDOW
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/MainSceneBuilder.h"
#include "core/art/BikeArt.h"
#include "core/art/CarArt.h"
#include "core/art/RaceLook.h"
#include "core/art/RoadArt.h"
#include "core/art/SpriteArt.h"
#include "core/data/DataManager.h"
#include "core/data/FileDataHelper.h"
#include "core/ui/UIManager.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/WindowRenderer.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderQuality.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "ride/ParticleManager.h"
#include "ride/scenes/ParticleLooks.h"

namespace {

using engine::GameObject;

// Drives traffic down the road so every car's transform changes each frame.
struct Driving : engine::ComponentOf<Driving> {
  float speed = 20;
  void Update() override { transform().localPosition.z += speed * engine::Time::deltaTime(); }
};

// The particles of a ride: the bike rubbing the road edge all along, throwing sparks as the ride does
// every 0.5 s, and with fireworks the win sequence's seven pairs of bursts ahead of it, over and over.
struct RideEffects : engine::ComponentOf<RideEffects> {
  bool fireworks = false;
  float sinceSparks = 1;
  float sinceBurst = 1;
  int burst = 0;

  void Update() override {
    ParticleManager* particles = ParticleManager::Instance();
    float dt = engine::Time::deltaTime();
    engine::Vec3 at = transform().position();
    if ((sinceSparks += dt) >= 0.5f) {
      sinceSparks = 0;
      particles->PlayParticle(ParticleType::BikeRub, at + engine::Vec3{0.4f, 0.1f, -0.3f});
    }
    if (!fireworks || (sinceBurst += dt) < 0.2f) return;
    sinceBurst = 0;
    float z = at.z + 50 + 15 * static_cast<float>(burst);
    particles->PlayParticle(ParticleType::FireworkWin, {-7, 0, z});
    particles->PlayParticle(ParticleType::FireworkWin, {7, 0, z});
    burst = (burst + 1) % 7;
  }
};

void BuildRace(engine::Scene& scene, const std::string& sceneName, int carCount, bool fireworks) {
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
  bike->FindChild("HeadLight")->SetActive(look.lampsLit());  // as a ride does: the headlight is on at night only
  bike->transform().localPosition = {1.9f, 0, 5};
  bike->AddComponent<Driving>()->speed = 25;
  ParticleLooks::AddManager(scene, {ParticleType::BikeRub, ParticleType::FireworkWin});
  bike->AddComponent<RideEffects>()->fireworks = fireworks;
  if (look.scenery() == Scenery::Winter) {
    GameObject* snow = GameObject::Create("Snow", bike);
    snow->transform().localPosition = {0, 8, 20};
    auto* flakes = snow->AddComponent<engine::ParticleSystem>();
    ParticleLooks::Snow(*flakes);
    flakes->Play();
  }
  GameObject* cam = GameObject::Create("MoveCam", bike);
  cam->transform().localPosition = {0, 2.2f, -4};
  cam->transform().SetLocalEulerAngles({10, 0, 0});
  cam->AddComponent<engine::Camera>();
}

// Steps the engine once per benchmark iteration, timing each frame, and reports the median and the
// 99th percentile frame (wall time) beside the mean.
// BENCH_SHOT=FILE.png writes the first frame out, the same on every run, to compare looks.
void StepFrames(benchmark::State& state, engine::Engine& eng, engine::WindowRenderer& renderer) {
  std::vector<double> frames;
  const char* shot = std::getenv("BENCH_SHOT");
  eng.AddHook(engine::FramePhase::Render, [&] {
    renderer.Draw(eng);
    if (frames.empty() && shot) engine::PngWriter::Write(renderer.ReadPicture(), shot);
    renderer.Present();
  });
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    eng.Step(1.0f / 60.0f);
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  auto percentile = [&](double p) {
    return frames.empty() ? 0.0 : frames[static_cast<size_t>(p * (frames.size() - 1))];
  };
  state.counters["draws"] = renderer.lastDrawCalls();
  state.counters["p50_ms"] = percentile(0.5);
  state.counters["p99_ms"] = percentile(0.99);
}

engine::RectTransform* Place(GameObject* parent, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size) {
  auto* rect = engine::UiObject::Create("Item", parent)->GetComponent<engine::RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return rect;
}

engine::Image* AddImage(GameObject* parent, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size,
                        const char* sprite, engine::Color color) {
  auto* image = Place(parent, anchor, at, size)->gameObject()->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

engine::Text* AddText(GameObject* parent, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size, const char* text,
                      int fontSize) {
  auto* label = Place(parent, anchor, at, size)->gameObject()->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  return label;
}

// What the in-ride screens put over the road: the top bar with the mission, score, distance,
// time and money, the speed dial, the combo pop-up, the pause button and the pedals and
// steering buttons.
void BuildRideScreens() {
  GameObject* canvas = engine::Canvas::Create("Canvas")->gameObject();
  engine::Color panel{0, 0, 0, 0.45f};
  AddImage(canvas, {0.5f, 1}, {0, -60}, {1920, 120}, "Panel", panel);
  const char* top[] = {"SCORE 12,450", "2.35 KM", "01:24", "<color=#FFD400>x3</color> COMBO"};
  for (int i = 0; i < 4; ++i) AddText(canvas, {0.5f, 1}, {-600.0f + i * 400, -60}, {360, 80}, top[i], 44);
  AddImage(canvas, {1, 1}, {-260, -170}, {56, 56}, "Coin", engine::Color::White());
  AddText(canvas, {1, 1}, {-140, -170}, {160, 60}, "1,250", 40);
  AddImage(canvas, {1, 1}, {-260, -240}, {56, 56}, "Gem", engine::Color::White());
  AddText(canvas, {1, 1}, {-140, -240}, {160, 60}, "35", 40);
  AddImage(canvas, {0, 1}, {90, -190}, {110, 110}, "Button", panel);
  AddText(canvas, {0, 1}, {90, -190}, {110, 110}, "II", 54);
  auto* mission = AddImage(canvas, {0.5f, 1}, {0, -160}, {700, 26}, "LoadingBar", {0.2f, 0.9f, 0.3f, 1});
  mission->type = engine::Image::Type::Filled;
  mission->fillMethod = engine::Image::FillMethod::Horizontal;
  mission->SetFillAmount(0.6f);
  AddText(canvas, {0.5f, 1}, {0, -205}, {900, 50}, "Overtake 20 cars <color=#FFD400>12/20</color>", 34);
  AddImage(canvas, {0.5f, 0}, {0, 150}, {260, 260}, "Circle", panel);
  auto* rpm = AddImage(canvas, {0.5f, 0}, {0, 150}, {240, 240}, "Circle", {1, 0.4f, 0.1f, 0.9f});
  rpm->type = engine::Image::Type::Filled;
  rpm->SetFillAmount(0.7f);
  AddText(canvas, {0.5f, 0}, {0, 160}, {200, 100}, "187", 80);
  AddText(canvas, {0.5f, 0}, {0, 95}, {200, 40}, "KM/H", 28);
  AddImage(canvas, {0, 0}, {150, 150}, {180, 180}, "ArrowLeft", {1, 1, 1, 0.8f});
  AddImage(canvas, {0, 0}, {380, 150}, {180, 180}, "ArrowRight", {1, 1, 1, 0.8f});
  AddImage(canvas, {1, 0}, {-380, 160}, {170, 220}, "Button", {0.8f, 0.15f, 0.1f, 0.85f});
  AddText(canvas, {1, 0}, {-380, 160}, {170, 220}, "BRAKE", 36);
  AddImage(canvas, {1, 0}, {-160, 180}, {170, 260}, "Button", {0.15f, 0.7f, 0.2f, 0.85f});
  AddText(canvas, {1, 0}, {-160, 180}, {170, 260}, "GAS", 40);
  AddText(canvas, {0.5f, 0.5f}, {0, 200}, {800, 120}, "NEAR MISS! <color=#FFD400>+250</color>", 70);
}

// One frame of a race scene with 40 cars, the in-ride screens and the ride's particles (sparks; snow on winter;
// fireworks when asked) at 1280x720, drawn and presented: on the machines
// without a graphics card this is Mesa's software renderer. Run under a display
// (xvfb-run -s "-screen 0 1920x1080x24" build/orvane_bench --benchmark_filter=Window).
void BM_WindowRaceFrame(benchmark::State& state, const char* sceneName, int quality, bool fireworks = false) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display: run under xvfb-run");
    return;
  }
  engine::Engine eng;
  eng.Get<engine::RenderQuality>().SetLevel(quality);
  SpriteArt::Register(eng);
  eng.scenes().Register(sceneName, [sceneName, fireworks](engine::Scene& scene) {
    BuildRace(scene, sceneName, 40, fireworks);
    BuildRideScreens();
  });
  eng.scenes().LoadScene(sceneName);
  eng.RunFor(3.5f);  // the snow and the fireworks fill the air as they do in a ride
  auto window = engine::SdlWindow::Open({1280, 720, "bench", false, false});
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 window");
    return;
  }
  engine::WindowRenderer renderer(*window);
  StepFrames(state, eng, renderer);
}
// Wall time per frame (the mean, and the median and 99th percentile frame as counters), and (the CPU column) the CPU
// time of the whole process with the software renderer's threads: steadier than the wall time on a busy machine.
#define WINDOW_BENCHMARK(...) \
  BENCHMARK_CAPTURE(__VA_ARGS__)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2)
constexpr int kBest = engine::RenderQuality::kHighest, kLowest = engine::RenderQuality::kLowest;
WINDOW_BENCHMARK(BM_WindowRaceFrame, highway_day, "highway_day", kBest);
WINDOW_BENCHMARK(BM_WindowRaceFrame, city_night, "city_night", kBest);
WINDOW_BENCHMARK(BM_WindowRaceFrame, winter_day, "winter_day", kBest);
WINDOW_BENCHMARK(BM_WindowRaceFrame, desert_day, "desert_day", kBest);
WINDOW_BENCHMARK(BM_WindowRaceFrame, highway_day_fireworks, "highway_day", kBest, true);
WINDOW_BENCHMARK(BM_WindowRaceFrame, highway_day_lowest_quality, "highway_day", kLowest);
WINDOW_BENCHMARK(BM_WindowRaceFrame, city_night_lowest_quality, "city_night", kLowest);

// Today's calendar claimed and the rating answered: the menu as a returning player sees it, with no popup over it.
void ReturningPlayer() {
  Orvane::PlayerModel& player = Orvane::DataManager::Instance()->playerModel();
  player.dailyReward = player.dailyRewardShow = true;
  player.showRate = true;
}

void ShowGarage() { Orvane::UIManager::Instance()->ShowGarage(); }
void ShowSelectMode() { Orvane::UIManager::Instance()->ShowSelectMode(); }

// One frame of the garage as a player sees it at 1280x720: the showroom with the bike on its stand
// under the orbit camera and a menu over it (the main menu with its carousel and the top bar, or
// the mode selection), drawn and presented.
void BM_WindowMenuFrame(benchmark::State& state, void (*show)()) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display: run under xvfb-run");
    return;
  }
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "orvane-bench-garage";
  std::filesystem::create_directories(data);
  engine::Device::Current().SetDataFolder(data);
  {
    engine::Engine eng;
    SpriteArt::Register(eng);
    Orvane::MainSceneBuilder::RegisterScenes(eng.scenes());
    eng.scenes().LoadScene("1_MainScene");
    eng.RunFor(0.5f);
    ReturningPlayer();
    eng.RunFor(8.5f);  // the start sequence has loaded the garage
    show();
    eng.RunFor(1.5f);
    auto window = engine::SdlWindow::Open({1280, 720, "bench", false, false});
    if (!window) {
      state.SkipWithError("no OpenGL 3.3 window");
      return;
    }
    engine::WindowRenderer renderer(*window);
    StepFrames(state, eng, renderer);
    Orvane::FileDataHelper::FlushSaves();
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
WINDOW_BENCHMARK(BM_WindowMenuFrame, garage, ShowGarage);
WINDOW_BENCHMARK(BM_WindowMenuFrame, select_mode, ShowSelectMode);

}  // namespace
#endif
