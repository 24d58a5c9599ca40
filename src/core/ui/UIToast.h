#pragma once
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// A short message that hides itself after a while of real time, so that one raised while an ad
// has frozen the game still goes away.
class UIToast : public engine::ComponentOf<UIToast, PopupBase> {
 public:
  static constexpr float kDefaultDuration = 3;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::AudioSource> audioSource;
  // Seconds the current toast stays up.
  float elapsedTime = 0;

  static UIToast* Instance() { return instance_.Get(); }

  void Awake() override;
  void OnDestroy() override;

  // Shows text (and iconSprite, when given and the toast has an icon) for durationAutoHide
  // seconds; a new toast restarts the countdown.
  void Toast(const std::string& text, float durationAutoHide = kDefaultDuration, const std::string& iconSprite = "");

 private:
  engine::Routine HideAfter(float seconds);

  static inline engine::Ref<UIToast> instance_;
};

}  // namespace Orvane
