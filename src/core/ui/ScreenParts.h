#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Orvane {

// The parts of a screen's freshly built layout, found by their paths under the screen. A part the
// layout lacks is logged and comes back null.
class ScreenParts {
 public:
  explicit ScreenParts(engine::GameObject* screen) : screen_(screen) {}

  engine::GameObject* screen() const { return screen_; }

  engine::GameObject* Object(const std::string& path) const {
    engine::GameObject* object = screen_->FindChild(path);
    if (!object) Missing(path);
    return object;
  }

  template <class T>
  T* Get(const std::string& path) const {
    engine::GameObject* object = screen_->FindChild(path);
    T* part = object ? object->GetComponent<T>() : nullptr;
    if (!part) Missing(path);
    return part;
  }

 private:
  void Missing(const std::string& path) const {
    engine::Log::Error("[Screens] " + screen_->name() + " has no " + path);
  }

  engine::GameObject* screen_;
};

}  // namespace Orvane
