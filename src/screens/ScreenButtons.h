#pragma once
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace Orvane {

// Click wiring for screens: the action runs only while its screen still exists.
class ScreenButtons {
 public:
  template <class Screen>
  static void OnClick(engine::Button* button, Screen* screen, void (Screen::*action)()) {
    if (!button) return;
    engine::Ref<Screen> self(screen);
    button->onClick.Subscribe([self, action] {
      if (self) (self.Get()->*action)();
    });
  }

  // Replaces every listener of the button with the action.
  template <class Screen>
  static void ReplaceClick(engine::Button* button, Screen* screen, std::function<void(Screen&)> action) {
    if (!button) return;
    button->onClick.Clear();
    engine::Ref<Screen> self(screen);
    button->onClick.Subscribe([self, action = std::move(action)] {
      if (self) action(*self.Get());
    });
  }
};

}  // namespace Orvane
