/*
 * Keeps the list of registered canvases and runs the UI's part of each frame from one Input hook,
 * which updates the canvases and then processes events.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  engine.AddHook(FramePhase::Input, [this] {
    // Layout comes first so that pointer input meets this frame's rectangles, not the last
    // frame's.
    UpdateCanvases();
    engine_.Get<EventSystem>().Process();
  });
}

UiSystem& UiSystem::Current() { return Engine::Current().Get<UiSystem>(); }

void UiSystem::AddCanvas(Canvas* canvas) {
  // Adding a canvas twice leaves one entry.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<Canvas*> UiSystem::ActiveCanvases() const {
  std::vector<Canvas*> active;
  for (Canvas* canvas : canvases_) {
    if (canvas->isActiveAndEnabled() && !canvas->gameObject()->parent()) active.push_back(canvas);
  }
  // Stability keeps the registration order among equals: orders 0, 5, 0 for A, B, C give A, C, B.
  std::stable_sort(active.begin(), active.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return active;
}

Vec2 UiSystem::screenSize() const { return engine_.input().ScreenSize(); }

void UiSystem::UpdateCanvases() {
  for (Canvas* canvas : ActiveCanvases()) {
    // The layout works from the root's size, so the fit precedes it.
    canvas->FitToScreen(screenSize());
    LayoutRebuilder::Rebuild(*canvas->gameObject());
  }
}

}  // namespace engine
