#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Animator.h"

namespace Orvane {

// The hooks of the in-ride count-down and result animations: the tick and go sounds, the end of
// the count-down, and the victory sound.
class IngameAnim : public engine::ComponentOf<IngameAnim>, public engine::IAnimationEventReceiver {
 public:
  void TimeDownSound();
  void GoSound();
  void TimeHide();
  void OnCompleteText();

  void OnAnimationEvent(const std::string& name) override;
};

}  // namespace Orvane
