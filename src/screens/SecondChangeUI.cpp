/*
 * Runs the second-chance offer from reset to answer. ShowStart reopens the answer and fills the
 * gauge, and ShowCompleted starts the countdown. The gauge's end, the decline button and the
 * revive reward then compete for TakeAnswer: the first one gets true and acts, later ones do
 * nothing. The reward arrives through the ads controller's event, which is listened to between
 * OnEnable and OnDisable.
 */
#include "screens/SecondChangeUI.h"

#include "core/audio/MusicManager.h"
#include "core/audio/SoundController.h"
#include "core/data/PlayerModel.h"
#include "core/ui/ScreenParts.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"
#include "screens/EffectButtonClick.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

constexpr float kMusicFadeSeconds = 1;

void FadeMusic(float volume) {
  if (MusicManager* music = MusicManager::Instance()) music->SetVolume(volume, kMusicFadeSeconds);
}

}  // namespace

void SecondChangeUI::SetupButtons() {
  PopupBase::SetupButtons();
  // The listeners hold a Ref and test it, so a click after the screen is gone does nothing.
  engine::Ref<SecondChangeUI> self(this);
  if (BtnRevive) {
    BtnRevive->onClick.Subscribe([self] {
      if (self) self->OnWatchAds();
    });
  }
  if (BtnNo) {
    BtnNo->onClick.Subscribe([self] {
      if (self) self->OnNo();
    });
  }
}

void SecondChangeUI::OnEnable() {
  PopupBase::OnEnable();
  if (AdsController* ads = AdsController::Instance()) {
    engine::Ref<SecondChangeUI> self(this);
    rewardId_ = ads->OnRewardComplete.Subscribe([self](ADTYPE type) {
      if (self) self->OnRewardAds(type);
    });
  }
}

void SecondChangeUI::OnDisable() {
  PopupBase::OnDisable();
  // Without this, the next OnEnable would add a second listener beside the old one.
  if (AdsController* ads = AdsController::Instance()) ads->OnRewardComplete.Unsubscribe(rewardId_);
  rewardId_ = 0;
}

void SecondChangeUI::OnDestroy() {
  cdCor.Kill();
  PopupBase::OnDestroy();
}

void SecondChangeUI::SetLoseType(LoseType type) {
  if (TransCrash) TransCrash->SetActive(type == LoseType::Crash);
  if (TransTimeOut) TransTimeOut->SetActive(type == LoseType::Timeout);
}

void SecondChangeUI::ShowStart() {
  PopupBase::ShowStart();
  answered_ = false;
  // Fills the gauge without telling its listeners, since no user moved it.
  if (imgCountDown) imgCountDown->SetValueWithoutNotify(1);
  FadeMusic(0);
}

void SecondChangeUI::ShowCompleted() {
  PopupBase::ShowCompleted();
  engine::Ref<SecondChangeUI> self(this);
  engine::Ref<engine::Slider> gauge(imgCountDown);
  // A countdown left from an earlier showing would go on moving the gauge and could fail the level
  // early.
  cdCor.Kill();
  // Starts only once the popup is fully shown, so the fade-in takes nothing from the player's
  // time. The linear ease makes the gauge read as time: after 2 of the 5 seconds it stands at 0.6.
  cdCor = engine::Engine::Current()
              .Get<engine::TweenManager>()
              .TweenFloat(1, 0, timeCountdown,
                          [gauge](float value) {
                            if (gauge) gauge->SetValueWithoutNotify(value);
                          })
              .SetEase(engine::Ease::Linear)
              .SetTarget(this)
              .OnComplete([self] {
                if (self && self->TakeAnswer()) self->Fail();
              });
  if (AdsController* ads = AdsController::Instance()) ads->ShowMrec(MrecName::Mrec_End_Level, true, RectanglePosition::None);
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::UI_Revive);
}

bool SecondChangeUI::TakeAnswer() {
  if (answered_) return false;
  answered_ = true;
  return true;
}

void SecondChangeUI::Fail() {
  if (LevelController* level = LevelController::Instance()) level->FailLevel();
}

void SecondChangeUI::OnWatchAds() {
  // Tests the answer without taking it: asking for the ad settles nothing, only the reward does.
  if (answered_) return;
  if (AdsController* ads = AdsController::Instance()) ads->ShowReward(ADTYPE::REVIVE);
  if (LevelController* level = LevelController::Instance()) level->LogLevelRevive();
}

void SecondChangeUI::OnRewardAds(ADTYPE type) {
  // TakeAnswer comes last because it changes state; a reward of another type, or one that comes
  // while the popup is hidden, must not use up the answer.
  if (type != ADTYPE::REVIVE || !isShow || !TakeAnswer()) return;
  cdCor.Kill();
  Hide();
  if (IngameCalculator* calculator = IngameCalculator::Instance()) calculator->ReviveAddTime();
  if (LevelController* level = LevelController::Instance()) level->OnRevive();
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec(MrecName::Mrec_End_Level);
  // Brings back the player's own music volume after ShowStart faded it to 0.
  if (PlayerModel* player = _player) FadeMusic(player->music);
}

void SecondChangeUI::OnNo() {
  if (!TakeAnswer()) return;
  // The countdown is no longer needed once the player has declined.
  cdCor.Kill();
  Fail();
}

// The names are paths in the layout and must match it.
void SecondChangeUI::BindParts(const ScreenParts& parts) {
  animationIn = PopupAnim::FadeIn;
  animationOut = PopupAnim::FadeOut;
  positionStart = MoveDirection::ParentPosition;
  BtnRevive = parts.Get<engine::Button>("BtnRevive");
  BtnNo = parts.Get<engine::Button>("BtnNo");
  TransCrash = parts.Object("Panel/TransCrash");
  TransTimeOut = parts.Object("Panel/TransTimeOut");
  imgCountDown = parts.Get<engine::Slider>("Panel/CountDown");
  mrecPos = parts.Object("MrecPos");
  EffectButtonClick::AddToButtons(parts.screen());
}

}  // namespace Orvane
