#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vec2.h"

namespace engine {

// One pointer as the event system tracks it, handed to every pointer handler. Positions are
// screen pixels.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;                             // movement since the last event of this pointer
  Vec2 pressPosition;                     // where the press began
  Ref<GameObject> pointerCurrentRaycast;  // the topmost UI object under the pointer
  Ref<GameObject> pointerEnter;           // the object the pointer is over
  Ref<GameObject> pointerPress;           // the object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;        // the object hit by the press
  Ref<GameObject> pointerDrag;            // the object that takes the drag
  bool pressed = false;
  bool eligibleForClick = false;
  bool dragging = false;
};

}  // namespace engine
