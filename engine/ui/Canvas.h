#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {

class GameObject;
class RectTransform;

// The root of a UI tree, drawn over the scene. A root canvas covers the screen: its rectangle
// is the screen in canvas units, its transform maps them to screen pixels (scaled by the
// CanvasScaler beside it, if any). Canvases with a higher sortingOrder are on top.
class Canvas : public ComponentOf<Canvas> {
 public:
  int sortingOrder = 0;

  // A root object with a rectangle, a canvas and a scaler for the reference resolution.
  static Canvas* Create(const std::string& name);

  float scaleFactor() const { return scaleFactor_; }
  RectTransform* rectTransform() const;
  // Places the canvas over a screen of that many pixels; the UI system does it each frame.
  void FitToScreen(Vec2 screenSize);

  // Lays out every canvas now (instead of before the next input or drawing).
  static void ForceUpdateCanvases();

  Canvas() = default;
  Canvas(const Canvas& other) : ComponentOf<Canvas>(other), sortingOrder(other.sortingOrder) {}
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() override;

  void Awake() override;

 private:
  float scaleFactor_ = 1;
  bool registered_ = false;
};

}  // namespace engine
