#pragma once
#include "core/ui/PopupBase.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The earlier time-up offer: a count-down to the level's failure and a revive for gold.
class UITimeUp : public engine::ComponentOf<UITimeUp, PopupBase> {
 public:
  static constexpr const char* kLayout = "UITimeUp";
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Button> btnYes;
  engine::Ref<engine::Image> imgCountDown;
  float timeCountdown = 5;
  int priceRevive = 2;
  engine::TweenHandle cdCor;

  // The fill runs out over timeCountdown; then the level fails.
  void CountDown();
  void OnCountDownDone();
  // Takes priceRevive gold (saved at once) and revives; without enough gold a toast says so.
  void OnBuyRevive();
  void OnAdsRevive();
  void OnRevive();

  void Refs(engine::RefVisitor& visit) override;

  static constexpr const char* kNotEnoughGold = "Not enough gold !";

 protected:
  void ShowStart() override;
  void ShowCompleted() override;
  void SetupButtons() override;
};

}  // namespace Orvane
