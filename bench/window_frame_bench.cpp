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
#include "art/SpriteArt.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"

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

// One frame of a race scene with 40 cars and the in-ride screens at 1280x720, drawn and presented: on the machines
// without a graphics card this is Mesa's software renderer. Run under a display
// (xvfb-run -s "-screen 0 1920x1080x24" build/orvane_bench --benchmark_filter=Window).
void BM_WindowRaceFrame(benchmark::State& state, const char* sceneName) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display: run under xvfb-run");
    return;
  }
  engine::Engine eng;
  SpriteArt::Register(eng);
  eng.scenes().Register(sceneName, [sceneName](engine::Scene&) {
    BuildRace(sceneName, 40);
    BuildRideScreens();
  });
  eng.scenes().LoadScene(sceneName);
  auto window = engine::SdlWindow::Open({1280, 720, "bench", false, false});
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
