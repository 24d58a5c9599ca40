/*
 * Checks the screen's aspect once, in Awake: 1024 by 768 gives 1.33 and matches width, 2400 by
 * 1080 keeps its setting.
 */
#include "core/ui/CanvasScale.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"

namespace Orvane {

void CanvasScale::Awake() {
  const engine::Vec2 screen = engine::Engine::Current().input().ScreenSize();
  auto* scaler = GetComponent<engine::CanvasScaler>();
  if (scaler && screen.y > 0 && screen.x / screen.y < kWideAspect) scaler->matchWidthOrHeight = 0;
}

}  // namespace Orvane
