#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

// One UI object as the walk reaches it, with what its parents pass down to it.
struct UiVisit {
  GameObject& object;
  const RectTransform& rect;
  CanvasGroup::State group;
  bool inputBlocked;                                // a parent (or itself) blocks pointer input
  const std::vector<const RectTransform*>& masks;   // the clipping rectangles above it

  bool InsideMasks(Vec2 screenPoint) const;
};

// Walks the active objects with rectangles under a canvas in the order they are drawn: parents
// before children, earlier siblings before later ones (so later ones are on top).
class UiWalker {
 public:
  using Visitor = std::function<void(const UiVisit&)>;
  static void Walk(const Canvas& canvas, const Visitor& visit);

 private:
  static void Visit(GameObject& object, CanvasGroup::State group, bool inputBlocked,
                    std::vector<const RectTransform*>& masks, const Visitor& visit);
  static bool BlocksInput(const GameObject& object);
};

}  // namespace engine
