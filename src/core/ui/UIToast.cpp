/*
 * Fills in the toast, shows it and starts a real-time countdown that hides it, while BindParts
 * sets it to slide through the top edge.
 */
#include "core/ui/UIToast.h"
#include "core/ui/ScreenParts.h"

namespace Orvane {

void UIToast::Toast(const std::string& text, float durationAutoHide, const std::string& iconSprite) {
  if (icon && !iconSprite.empty()) icon->sprite = iconSprite;
  if (message) message->text = text;
  // Ends the earlier countdown first; otherwise a toast raised 2 s into a 3 s one would vanish
  // after 1 s.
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

void UIToast::BindParts(const ScreenParts& parts) {
  IsAnchor = true;  // a screen change does not cut a message short
  positionStart = MoveDirection::TopScreenEdge;
  positionOut = MoveDirection::TopScreenEdge;
  icon = parts.Get<engine::Image>("Icon");
  message = parts.Get<engine::Text>("Message");
}

}  // namespace Orvane
