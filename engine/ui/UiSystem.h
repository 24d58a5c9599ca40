#pragma once
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Canvas;
class Engine;

// The engine's UI service: the root canvases and their upkeep. At the start of each frame
// (FramePhase::Input) it fits the canvases to the screen, lays them out and lets the event
// system deliver the frame's pointer input.
class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem& Current();

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  // The root canvases that are active and enabled, bottom first (by sortingOrder, then by
  // when they woke).
  std::vector<Canvas*> ActiveCanvases() const;

  Vec2 screenSize() const;
  // Fits every canvas to the screen and lays it out.
  void UpdateCanvases();

 private:
  Engine& engine_;
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
