#include "core/ui/UIToast.h"

namespace Orvane {

void UIToast::Awake() {
  PopupBase::Awake();
  instance_ = this;
}

void UIToast::OnDestroy() {
  PopupBase::OnDestroy();
  if (Instance() == this) instance_.Reset();
}

void UIToast::Toast(const std::string& text, float durationAutoHide, const std::string& iconSprite) {
  if (icon && !iconSprite.empty()) icon->sprite = iconSprite;
  if (message) message->text = text;
  StopAllRoutines();
  engine::Ref<engine::AudioSource> sound = audioSource;
  Show({}, [sound](PopupBase*) {
    if (sound) sound->Play();
  });
  elapsedTime = durationAutoHide;
  StartRoutine(HideAfter(durationAutoHide));
}

engine::Routine UIToast::HideAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  Hide();
}

}  // namespace Orvane
