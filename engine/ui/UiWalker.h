#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

// A rectangle with its local extent as the walk found it.
struct UiPlacedRect {
  const RectTransform* rect;
  Rect local;

  bool Contains(Vec2 screenPoint) const;
  Rect WorldBounds() const;
};

// One UI object as the walk reaches it (its transform in step), with what its parents pass
// down to it.
struct UiVisit {
  GameObject& object;
  UiPlacedRect placed;
  CanvasGroup::State group;
  bool inputBlocked;                       // a parent (or itself) blocks pointer input
  const std::vector<UiPlacedRect>& masks;  // the clipping rectangles above it

  bool InsideMasks(Vec2 screenPoint) const;
};

// Walks the active objects with rectangles under a canvas in the order they are drawn: parents
// before children, earlier siblings before later ones (so later ones are on top).
class UiWalker {
 public:
  using Visitor = std::function<void(const UiVisit&)>;
  static void Walk(const Canvas& canvas, const Visitor& visit);

 private:
  struct Inherited {
    Rect parentRect;
    CanvasGroup::State group;
    bool inputBlocked;
  };
  static void Visit(GameObject& object, Inherited inherited, std::vector<UiPlacedRect>& masks, const Visitor& visit);
  static bool BlocksInput(const GameObject& object);
};

}  // namespace engine
