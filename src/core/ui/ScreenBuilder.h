#pragma once
#include <string>

#include "core/ui/ScreenParts.h"
#include "engine/core/GameObject.h"

namespace Orvane {

// Builds screens under the screen root from their layouts in assets/ui: screen T names its layout
// (T::kLayout, also the name of the screen's root object) and binds its own parts (BindParts).
class ScreenBuilder {
 public:
  template <class T>
  static T* Add(engine::GameObject* popups) {
    engine::GameObject* screen = BuildLayout(T::kLayout, popups);
    T* behaviour = screen->AddComponent<T>();
    screen->SetActive(false);
    behaviour->BindParts(ScreenParts(screen));
    return behaviour;
  }

  // The layout assets/ui/<name>.json under parent; an empty full-screen rectangle named so when the
  // screen has no layout file yet, or when its file is faulty (logged).
  static engine::GameObject* BuildLayout(const std::string& name, engine::GameObject* parent);
  // Anchors the object to fill its parent.
  static void Stretch(engine::GameObject* object);
};

}  // namespace Orvane
