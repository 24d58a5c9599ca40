/*
 * Turns key and pointer events into held state plus one-frame edges: the feeding calls set the
 * edges, readers poll them during the frame, and EndFrame clears them while held keys and the
 * position stay.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::PressKey(const std::string& key) {
  // A repeated press of a held key gives no second down edge.
  if (held_.insert(key).second) down_.insert(key);
}

void Input::ReleaseKey(const std::string& key) {
  if (held_.erase(key) > 0) up_.insert(key);
}

void Input::PointerDown(Vec2 position) {
  pointer_ = position;
  pointerHeld_ = true;
  pointerPressed_ = true;
}

void Input::PointerMove(Vec2 position) {
  pointerMoved_ = !(position == pointer_);
  pointer_ = position;
}

void Input::PointerUp(Vec2 position) {
  pointer_ = position;
  pointerHeld_ = false;
  pointerReleased_ = true;
}

void Input::EndFrame() {
  down_.clear();
  up_.clear();
  pointerPressed_ = false;
  pointerReleased_ = false;
  pointerMoved_ = false;
}

std::vector<Touch> Input::Touches() const {
  if (!pointerHeld_ && !pointerReleased_) return {};
  // The press is tested first, so a press and release within one frame reads as Began.
  TouchPhase phase = pointerPressed_   ? TouchPhase::Began
                     : pointerReleased_ ? TouchPhase::Ended
                     : pointerMoved_    ? TouchPhase::Moved
                                        : TouchPhase::Stationary;
  return {Touch{0, pointer_, phase}};
}

}  // namespace engine
