#pragma once
#include <string>

#include "core/data/GameEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Event.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/ADTYPE.h"

class IngameCalculator;

namespace Orvane {

// What the two result screens share: the fade-in, the level-up hold of the buttons, the doubling
// by rewarded ad (granted once per ad, however the grant arrives) and the ways out, each through
// the interstitial gate.
class RideResultScreen : public PopupBase {
 public:
  engine::Ref<engine::Text> TxtLevel;
  engine::Ref<engine::Button> BtnHome, BtnX2, BtnNext;
  engine::Ref<IngameCalculator> IngameCal;
  engine::Ref<engine::Animator> AniWin;
  engine::Ref<engine::GameObject> mrecPos;

  void OnEnable() override;
  void OnDisable() override;

  virtual void ActiveButtons(bool active) = 0;
  void OnHome();
  void OnReplay();
  virtual void OnNext() = 0;
  void OnWatchAdsX2();
  void OnRewardAds(ADTYPE type);
  void AnimTxtX2Reward(int from, int to);
  virtual void OnLevelUpPLayer();
  void LogFireBaseBtn(const std::string& text);
  // The medium rectangle of the end of a level.
  void ShowMrecBanner();

  // The cash the ride paid, which a doubling pays once more.
  static int CashTotal();
  // The player level, and whether the ride raised it above what the experience before it gave.
  static bool RideRaisedPlayerLevel();

 protected:
  void SetupButtons() override;
  void ShowStart() override;
  void ShowCompleted() override;
  void HideStart() override;

  virtual ADTYPE RewardReason() const = 0;
  virtual engine::Text* RewardText() const = 0;
  // After a doubling: the x2 offer goes and the replay comes.
  virtual void ShowDoubled() = 0;
  // Added to the button-click event's name after the mode.
  virtual std::string LogSuffix(MODE_TYPE /*mode*/) const { return ""; }
  virtual engine::Button* ReplayButton() const = 0;
  // The shared ways out, through the gate with their placement.
  void Leave(const std::string& placement, std::function<void()> action);

 private:
  void GrantDouble();

  engine::Event<ADTYPE>::Id rewardId_ = 0;
  bool doublingRequested_ = false;
};

}  // namespace Orvane
