/*
 * Drives one progress bar in two modes and switches the screen between tips and the come-back
 * text. In start-up mode Update fills the bar, waits for Navigation to finish its initialisation
 * and then loads the game, after a splash interstitial if there is an ad controller. That clears
 * timerLoad for good, so later showings use the plain bar, which a loaded level or garage runs to
 * full. When loadOpenAd is set on enabling, a timed routine shows the ad and then closes the
 * screen through UIInit.
 */
#include "screens/UILoading.h"
#include "core/data/Assets.h"
#include "core/ui/ScreenParts.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "core/nav/Navigation.h"
#include "core/data/DataManager.h"
#include "screens/UIInit.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "ride/LevelController.h"
#include "services/ads/AdsController.h"
#include "services/ads/LoadingInter.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

namespace {

constexpr float kDefaultTimeLoadOpenAds = 4;
constexpr float kLoadDoneSeconds = 0.5f;
// The plain bar gains 50 * 0.25 = 12.5 units a second with the default speed, so its 30 units take
// 2.4 s.
constexpr float kNormalLoadShare = 0.25f;

}  // namespace

float UILoading::TimeLoadOpenAds() {
  DataManager* manager = data();
  return manager ? manager->playerModel().remoteConfig.TimeLoadOpenAds : kDefaultTimeLoadOpenAds;
}

void UILoading::Start() {
  PopupBase::Start();
  // With no network no ads can arrive, so the bar goes fast at once: 30 units at 50 a second take
  // 0.6 s instead of 30 s.
  if (!engine::Device::Current().HasNetwork()) targetLoad = 1;
  if (AdsController* ads = AdsController::Instance()) {
    engine::Ref<UILoading> self(this);
    firstAdsId_ = ads->OnFirstAdsLoaded.Subscribe([self] {
      if (self) self->OnFirstAdsLoaded();
    });
  }
}

void UILoading::OnDestroy() {
  if (AdsController* ads = AdsController::Instance()) ads->OnFirstAdsLoaded.Unsubscribe(firstAdsId_);
  // The fill tween is registered under the image, so it is stopped by that target. The engine is
  // tested first because this can run while it is being torn down.
  if (imgFill && engine::Engine::TryCurrent()) engine::TweenManager::Current().KillTarget(imgFill.Get());
  PopupBase::OnDestroy();
}

void UILoading::OnEnable() {
  PopupBase::OnEnable();
  // The same screen object is shown again and again, so the progress of the previous showing has
  // to be cleared here.
  currentTimeLoad = 0;
  SetFill(0);
  if (AdsController* ads = AdsController::Instance()) {
    // loadOpenAd has to be set before the screen is enabled; it is read only here, and
    // ShowInterOpenAds or CancelLoadAd clears it.
    const bool comeBack = ads->loadOpenAd;
    if (txtComeback) txtComeback->gameObject()->SetActive(comeBack);
    if (txtTip) txtTip->gameObject()->SetActive(!comeBack);
    if (imgLoadingAds) imgLoadingAds->SetActive(comeBack);
    // Real time: the ride is paused (time scale 0) while the come-back screen waits.
    if (comeBack) StartRoutine(ShowInterOpenAdsAfter(TimeLoadOpenAds() / 3));
  }
  engine::Ref<UILoading> self(this);
  auto loadDone = [self] {
    if (self) self->LoadDone();
  };
  // Subscribed on enable and dropped in OnDisable, so a hidden screen ignores loaded scenes and
  // repeated showings do not pile up handlers.
  levelLoadedId_ = LevelController::OnLevelLoaded.Subscribe(loadDone);
  garageLoadedId_ = Navigation::OnGaraLoaded.Subscribe(loadDone);
}

void UILoading::OnDisable() {
  PopupBase::OnDisable();
  LevelController::OnLevelLoaded.Unsubscribe(levelLoadedId_);
  Navigation::OnGaraLoaded.Unsubscribe(garageLoadedId_);
}

void UILoading::Update() {
  if (timerLoad) {
    UpdateStartUpBar();
  } else {
    UpdateNormalBar();
  }
  UpdateTips();
}

void UILoading::UpdateStartUpBar() {
  // A full bar alone is not enough: if Navigation is missing or not ready, the bar stays full and
  // the test is repeated each frame.
  if (Fill() < 1) {
    SetFill(currentTimeLoad / maxTimeLoad);
  } else if (Navigation* route = Navigation::Current(); route && route->InitDone()) {
    // Cleared before the ad is requested, so the next Update takes the other branch and the
    // hand-over happens once.
    timerLoad = false;
    FirebaseLogger::RegularEvent("Finish_loading");
    engine::Ref<UILoading> self(this);
    auto loadGame = [self] {
      if (self) self->LoadGame();
    };
    if (AdsController* ads = AdsController::Instance()) {
      ads->ShowInterSplash(loadGame);
    } else {
      loadGame();
    }
  }
  if (currentTimeLoad < maxTimeLoad) {
    // One unit a second until targetLoad reaches 1, then speedLoad. If that happens after 10 s,
    // the remaining 20 units take 0.4 s.
    currentTimeLoad += engine::Time::deltaTime() * (targetLoad >= 1 ? speedLoad : 1);
  }
}

void UILoading::UpdateNormalBar() {
  // Past the maximum the bar is no longer written here, which leaves the fill to the tween.
  if (currentTimeLoad >= maxTimeLoad) return;
  currentTimeLoad += engine::Time::deltaTime() * speedLoad * kNormalLoadShare;
  SetFill(currentTimeLoad / maxTimeLoad);
}

void UILoading::UpdateTips() {
  if (lstTip.empty()) return;
  currentTime += engine::Time::deltaTime();
  if (currentTime < timeChangeText) return;
  currentTime = 0;
  // Wraps round: with three tips the index goes 0, 1, 2, 0. The empty list was ruled out above, so
  // the modulus is never zero.
  currentTip = (currentTip + 1) % static_cast<int>(lstTip.size());
  if (txtTip) txtTip->text = lstTip[static_cast<size_t>(currentTip)];
}

void UILoading::OnFirstAdsLoaded() {
  targetLoad = 1;
  FirebaseLogger::RegularEvent("First_ads_ready");
}

void UILoading::LoadGame() {
  if (Navigation* route = Navigation::Current()) route->GetUserInfo();
}

void UILoading::LoadDone() { AnimateFill(1, kLoadDoneSeconds); }

// Stops at nine tenths, leaving the last part for LoadDone.
void UILoading::LoadNorMal() { AnimateFill(0.9f, 5); }

void UILoading::ShowCompleted() {
  PopupBase::ShowCompleted();
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec(MrecName::Mrec_Default);
}

void UILoading::ShowInterOpenAds() {
  // Cleared before the ad runs, so the next showing of this screen is an ordinary one with tips.
  if (AdsController* ads = AdsController::Instance()) ads->loadOpenAd = false;
  // Captures nothing and goes through UIInit, so it stays valid even if this screen is destroyed
  // before the ad ends.
  auto hideLoading = [] {
    if (UIInit* init = UIInit::Instance()) init->LoadingAds(false);
  };
  if (LoadingInter* gate = LoadingInter::Instance()) {
    gate->ShowInter("Open_Ads", hideLoading);
  } else {
    // With no gate there is no ad to wait for, so the screen closes at once instead of staying up.
    hideLoading();
  }
}

void UILoading::CancelLoadAd() {
  if (AdsController* ads = AdsController::Instance()) ads->loadOpenAd = false;
  if (UIInit* init = UIInit::Instance()) init->LoadingAds(false);
  Hide();
}

engine::Routine UILoading::ShowInterOpenAdsAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  ShowInterOpenAds();
}

float UILoading::Fill() const {
  // Without a bar image the progress itself stands in, capped at 1, so start-up can still finish.
  return imgFill ? imgFill->fillAmount() : std::min(1.0f, currentTimeLoad / maxTimeLoad);
}

void UILoading::SetFill(float amount) {
  if (imgFill) imgFill->SetFillAmount(amount);
}

void UILoading::AnimateFill(float to, float duration) {
  if (!imgFill) return;
  engine::Ref<engine::Image> fill = imgFill;
  // Ends the previous fill tween first, so that two tweens never pull the same image to different
  // values.
  engine::TweenManager::Current().KillTarget(fill.Get());
  engine::TweenManager::Current()
      .TweenFloat([fill] { return fill ? fill->fillAmount() : 0.0f; }, to, duration,
                  [fill](float amount) {
                    if (fill) fill->SetFillAmount(amount);
                  })
      .SetTarget(fill.Get())
      .SetUpdate(true);
}

namespace {

std::vector<std::string> LoadingTips() {
  const auto file = engine::UiLayout::ReadFile((Assets::Folder() / "data" / "loading_tips.json").string());
  std::vector<std::string> tips;
  // Anything but an object holding a "tips" array gives an empty list, which turns tip rotation
  // off; entries that are not strings are skipped.
  if (file.is_object() && file.contains("tips") && file["tips"].is_array()) {
    for (const auto& tip : file["tips"]) {
      if (tip.is_string()) tips.push_back(tip.get<std::string>());
    }
  }
  return tips;
}

}  // namespace

void UILoading::BindParts(const ScreenParts& parts) {
  animationIn = PopupAnim::FadeIn;
  animationOut = PopupAnim::FadeOut;
  positionStart = MoveDirection::ParentPosition;
  imgFill = parts.Get<engine::Image>("Bar/Fill");
  txtTip = parts.Get<engine::Text>("TxtTip");
  txtComeback = parts.Get<engine::Text>("TxtComeback");
  imgLoadingAds = parts.Object("ImgLoadingAds");
  lstTip = LoadingTips();
  // Shows tip 0 at once, matching the initial currentTip, so the first rotation moves on to tip 1.
  if (txtTip && !lstTip.empty()) txtTip->text = lstTip.front();
}

}  // namespace Orvane
