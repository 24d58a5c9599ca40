/*
 * Turns named animation events into ride sounds and the end of the count-down. OnAnimationEvent
 * compares the name exactly, case included, and ignores one it doesn't know, so renaming an event
 * in a clip silently drops its effect.
 */
#include "screens/IngameAnim.h"

#include "core/audio/SoundController.h"
#include "core/ui/UIManager.h"
#include "screens/GameplayUI.h"

namespace Orvane {

namespace {

void Play(Sound sound) {
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(sound);
}

}  // namespace

void IngameAnim::TimeDownSound() { Play(Sound::CountDown3to1); }

void IngameAnim::GoSound() { Play(Sound::CountDownGo); }

void IngameAnim::TimeHide() {
  UIManager* ui = UIManager::Instance();
  // Does nothing when the UI manager or the ride HUD is absent.
  if (GameplayUI* hud = ui ? ui->GetUI<GameplayUI>() : nullptr) hud->CountDownDoneAnim();
}

void IngameAnim::OnCompleteText() { Play(Sound::Victory); }

void IngameAnim::OnAnimationEvent(const std::string& name) {
  if (name == "TimeDownSound") {
    TimeDownSound();
  } else if (name == "GoSound") {
    GoSound();
  } else if (name == "TimeHide") {
    TimeHide();
  } else if (name == "OnCompleteText") {
    OnCompleteText();
  }
}

}  // namespace Orvane
