#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Animator.h"

namespace Orvane {

// The mission panel's animation hook; its one event asks for nothing.
class ChanllengeUIAnim : public engine::ComponentOf<ChanllengeUIAnim>, public engine::IAnimationEventReceiver {
 public:
  void Hide() {}
  void OnAnimationEvent(const std::string& name) override {
    if (name == "Hide") Hide();
  }
};

}  // namespace Orvane
