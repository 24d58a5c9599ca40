#pragma once

namespace engine {

class BoxCollider;

// Implemented by components that want to hear when a trigger on their object starts touching
// another collider (or a collider on their object starts touching a trigger). Each new touching
// pair is reported once, to both objects, after the fixed step that found it.
class TriggerHandler {
 public:
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter(BoxCollider& other) = 0;
};

}  // namespace engine
