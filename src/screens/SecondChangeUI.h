#pragma once
#include "core/ui/PopupBase.h"
#include "engine/core/Event.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "services/ads/ADTYPE.h"

namespace Orvane {

enum class LoseType { Crash = 0, Timeout = 1 };

// The second-chance offer after a crash or a time-out: a 5-second gauge, a rewarded ad for a
// revive and a button that declines. The gauge's end or the decline fails the level; the offer is
// answered once.
class SecondChangeUI : public engine::ComponentOf<SecondChangeUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "SecondChangeUI";
  static constexpr float timeCountdown = 5;

  engine::Ref<engine::Button> BtnRevive, BtnNo;
  engine::Ref<engine::GameObject> TransTimeOut, TransCrash;
  engine::Ref<engine::Slider> imgCountDown;
  engine::TweenHandle cdCor;
  engine::Ref<engine::GameObject> mrecPos;

  void BindParts(const ScreenParts& parts) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetLoseType(LoseType type);
  void OnWatchAds();
  void OnRewardAds(ADTYPE type);
  void OnNo();

 protected:
  void SetupButtons() override;
  void ShowStart() override;
  void ShowCompleted() override;

 private:
  // True for the first answer of this showing only.
  bool TakeAnswer();
  void Fail();

  engine::Event<ADTYPE>::Id rewardId_ = 0;
  bool answered_ = false;
};

}  // namespace Orvane
