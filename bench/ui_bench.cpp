#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiSystem.h"

namespace {

// A canvas of 20 screens, each a panel with a row of 8 buttons (image and label): 500 objects
// four levels deep, about what the game holds at once.
engine::Canvas* BuildScreens() {
  engine::Canvas* canvas = engine::Canvas::Create("Canvas");
  for (int s = 0; s < 20; ++s) {
    engine::GameObject* screen = engine::UiObject::Create("Screen", canvas->gameObject());
    auto* rect = screen->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    screen->AddComponent<engine::Image>();
    engine::GameObject* row = engine::UiObject::Create("Row", screen);
    row->GetComponent<engine::RectTransform>()->SetSizeDelta({1600, 200});
    row->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 10;
    for (int b = 0; b < 8; ++b) {
      engine::GameObject* button = engine::UiObject::Create("Button", row);
      button->AddComponent<engine::Image>();
      button->AddComponent<engine::Button>();
      engine::GameObject* label = engine::UiObject::Create("Label", button);
      label->AddComponent<engine::Text>()->text = "<color=#FFCC00>GO</color>";
    }
  }
  return canvas;
}

// The UI's share of a frame: fitting and laying out the canvas, then the raycast and events of
// a pointer moving over it.
void BM_UiInputFrame(benchmark::State& state) {
  engine::Engine eng;
  BuildScreens();
  auto& ui = engine::UiSystem::Current();
  auto& events = engine::EventSystem::Current();
  float x = 0;
  for (auto _ : state) {
    x = x > 1900 ? 0 : x + 7;
    eng.input().PointerMove({x, 540});
    ui.UpdateCanvases();
    events.Process();
  }
}
BENCHMARK(BM_UiInputFrame)->Unit(benchmark::kMicrosecond);

// What the renderer asks for each frame.
void BM_UiDrawList(benchmark::State& state) {
  engine::Engine eng;
  BuildScreens();
  for (auto _ : state) benchmark::DoNotOptimize(engine::UiDrawList::Collect());
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
