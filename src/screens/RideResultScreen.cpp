/*
 * Holds the shared behaviour of the end-of-ride screens: the ad rectangle, the level-up check,
 * leaving through an interstitial and doubling the cash. ShowStart switches the buttons off and
 * either turns them back on or opens the level-up popup, and ShowCompleted then plays the entrance
 * animation. OnEnable and OnDisable bracket the subscription to finished reward ads. A doubling
 * can be reported by two paths, which meet in GrantDouble and share one flag.
 */
#include "screens/RideResultScreen.h"

#include <algorithm>
#include <cmath>

#include "core/audio/MusicManager.h"
#include "core/audio/SoundController.h"
#include "core/data/DataManager.h"
#include "core/nav/Navigation.h"
#include "core/ui/NumberText.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "ride/LevelController.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/ExpPlayerManager.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "screens/LevelUpUI.h"
#include "services/ads/AdsController.h"
#include "services/ads/LoadingInter.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

namespace {

constexpr const char* kFadeIn = "FadeIn";

LevelController* Level() { return LevelController::Instance(); }

}  // namespace

// Reads the calculator afresh at each call and gives 0 without one, so callers need no test of
// their own.
int RideResultScreen::CashTotal() {
  LevelRewardCalculator* rewards = LevelRewardCalculator::Instance();
  return rewards ? rewards->cashTotal : 0;
}

// A new player is at level 1 with experience that the table puts at level 0: that is no level-up.
bool RideResultScreen::RideRaisedPlayerLevel() {
  DataManager* manager = data();
  LevelRewardCalculator* rewards = LevelRewardCalculator::Instance();
  ExpPlayerManager* levels = ExpPlayerManager::Instance();
  if (!manager || !rewards || !levels) return false;
  // Compares the level before the ride with the stored one. If oldExp maps to level 0, it is
  // raised to 1, and a stored level of 1 gives 1 > 1, false. If oldExp maps to 2 and the stored
  // level is 3, the result is true.
  int before = std::max(1, levels->LvWithExp(rewards->oldExp));
  return manager->playerModel().playerExpLv > before;
}

void RideResultScreen::SetupButtons() {
  PopupBase::SetupButtons();
  engine::Ref<RideResultScreen> self(this);
  auto bind = [self](engine::Button* button, void (RideResultScreen::*action)()) {
    // A screen may lack some of these buttons, and a missing one is simply not bound.
    if (!button) return;
    button->onClick.Subscribe([self, action] {
      if (RideResultScreen* screen = self.Get()) (screen->*action)();
    });
  };
  bind(BtnHome.Get(), &RideResultScreen::OnHome);
  bind(ReplayButton(), &RideResultScreen::OnReplay);
  bind(BtnX2.Get(), &RideResultScreen::OnWatchAdsX2);
  bind(BtnNext.Get(), &RideResultScreen::OnNext);
}

void RideResultScreen::OnEnable() {
  PopupBase::OnEnable();
  if (AdsController* ads = AdsController::Instance()) {
    engine::Ref<RideResultScreen> self(this);
    // The id is kept so that OnDisable can remove exactly this handler; otherwise every enabling
    // would add another one.
    rewardId_ = ads->OnRewardComplete.Subscribe([self](ADTYPE type) {
      if (self) self->OnRewardAds(type);
    });
  }
  if (AniWin) {
    AniWin->Play(kFadeIn);
    // Starts the clip and freezes it at speed 0, which holds the entrance until ShowCompleted
    // plays it again at speed 1.
    AniWin->speed = 0;
  }
}

void RideResultScreen::OnDisable() {
  PopupBase::OnDisable();
  if (AdsController* ads = AdsController::Instance()) ads->OnRewardComplete.Unsubscribe(rewardId_);
  rewardId_ = 0;
}

void RideResultScreen::ShowStart() {
  PopupBase::ShowStart();
  // Forgets a doubling request from an earlier showing, so a late ad event cannot pay for the new
  // ride.
  doublingRequested_ = false;
  // Comes before the level-up check, which turns the buttons back on when no level was gained. In
  // the other order they would end up disabled.
  ActiveButtons(false);
  OnLevelUpPLayer();
  if (MusicManager* music = MusicManager::Instance()) music->SetVolume(0, 1);
  ShowMrecBanner();
}

void RideResultScreen::ShowMrecBanner() {
  if (AdsController* ads = AdsController::Instance()) ads->ShowMrec(MrecName::Mrec_End_Level);
}

void RideResultScreen::HideStart() {
  PopupBase::HideStart();
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec(MrecName::Mrec_End_Level);
}

void RideResultScreen::ShowCompleted() {
  PopupBase::ShowCompleted();
  if (AniWin) {
    AniWin->Play(kFadeIn);
    AniWin->speed = 1;
  }
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::CompleteUI);
}

void RideResultScreen::OnLevelUpPLayer() {
  if (!RideRaisedPlayerLevel()) {
    ActiveButtons(true);
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The level-up screen pays every level the ride reached, from the one it started at.
  LevelRewardCalculator* rewards = LevelRewardCalculator::Instance();
  ExpPlayerManager* levels = ExpPlayerManager::Instance();
  if (LevelUpUI* levelUp = ui->GetUI<LevelUpUI>(); levelUp && rewards && levels && data()) {
    // Passes the new level, then the old one with the same floor of 1 as in RideRaisedPlayerLevel,
    // so both agree on where the ride started.
    levelUp->CheckUnlockMode(data()->playerModel().playerExpLv, std::max(1, levels->LvWithExp(rewards->oldExp)));
  }
  ui->ShowPopup<LevelUpUI>(false);
}

// The action is what actually leaves the screen. It is handed to the interstitial gate, or run at
// once when there is no gate, so the buttons work without ads.
void RideResultScreen::Leave(const std::string& placement, std::function<void()> action) {
  if (LoadingInter* gate = LoadingInter::Instance()) {
    gate->ShowInter(placement, std::move(action), true);
  } else {
    action();
  }
}

void RideResultScreen::OnHome() {
  Leave("gameplay_home", [] {
    if (Navigation* route = Navigation::Current()) route->PrepareGarage();
  });
}

void RideResultScreen::OnReplay() {
  // Logged at the press, before the interstitial, while the level being replayed is still the
  // current one.
  if (LevelController* level = Level()) level->LogLevelReplay();
  Leave("gameplay_restart", [] {
    if (LevelController* level = Level()) level->OnReplay();
  });
}

void RideResultScreen::OnWatchAdsX2() {
  AdsController* ads = AdsController::Instance();
  if (!ads) return;
  // Set before the ad is requested, so a report that comes back immediately already finds the
  // request open.
  doublingRequested_ = true;
  engine::Ref<RideResultScreen> self(this);
  ads->ShowReward(RewardReason(), [self] {
    if (self) self->GrantDouble();
  });
}

void RideResultScreen::OnRewardAds(ADTYPE type) {
  // The event reports reward ads of all kinds, so other types are filtered out here.
  if (type == RewardReason()) GrantDouble();
}

// The success callback and the reward-complete event of one ad make one grant.
void RideResultScreen::GrantDouble() {
  // The first report clears the flag and pays; the second finds it false and returns. With a total
  // of 300, the call adds 300 once and the text counts from 300 to 600.
  if (!doublingRequested_) return;
  doublingRequested_ = false;
  int cash = CashTotal();
  CurrencyManager::ChangeLive(CURRENCY_TYPE::CASH, cash, true);
  AnimTxtX2Reward(cash, cash * 2);
  if (BtnX2) BtnX2->interactable = false;
  ShowDoubled();
}

void RideResultScreen::AnimTxtX2Reward(int from, int to) {
  engine::Text* text = RewardText();
  if (!text) return;
  text->text = NumberText::Grouped(from);
  // The count runs on after this method returns, so the callback holds a Ref to the text and stops
  // writing once it is gone.
  engine::Ref<engine::Text> shown(text);
  engine::Engine::Current()
      .Get<engine::TweenManager>()
      .TweenFloat(static_cast<float>(from), static_cast<float>(to), 1,
                  [shown](float value) {
                    // The tween gives fractions, which are rounded to whole amounts before the
                    // digits are grouped.
                    if (shown) shown->text = NumberText::Grouped(std::lrint(value));
                  })
      .SetTarget(this)
      .SetUpdate(true);
}

void RideResultScreen::LogFireBaseBtn(const std::string& text) {
  LevelController* level = Level();
  if (!level || !level->level) return;
  std::string mode(EnumName(level->level->Mode));
  // Taking the character as unsigned char matters, because tolower is undefined for negative
  // values other than EOF.
  std::transform(mode.begin(), mode.end(), mode.begin(), [](unsigned char c) { return std::tolower(c); });
  // The event name is the button text, an underscore, the lower-case mode and the mode's suffix:
  // "home" with a mode named "ABC" gives "home_abc" plus the suffix.
  FirebaseLogger::ClickButton(text + "_" + mode + LogSuffix(level->level->Mode), level->level->ID);
}

}  // namespace Orvane
