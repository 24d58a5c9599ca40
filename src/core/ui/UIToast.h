#pragma once
#include <string>

#include "core/pool/StaticInstance.h"
#include "core/ui/PopupBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// A short message that hides itself after a while of real time, so that one raised while an ad
// has frozen the game still goes away.
class UIToast : public StaticInstance<UIToast, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIToast";
  void BindParts(const ScreenParts& parts) override;
  static constexpr float kDefaultDuration = 3;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::AudioSource> audioSource;
  // Seconds the current toast stays up.
  float elapsedTime = 0;

  // Shows text (and iconSprite, when given and the toast has an icon) for durationAutoHide
  // seconds; a new toast restarts the countdown.
  void Toast(const std::string& text, float durationAutoHide = kDefaultDuration, const std::string& iconSprite = "");

 private:
  engine::Routine HideAfter(float seconds);
};

}  // namespace Orvane
