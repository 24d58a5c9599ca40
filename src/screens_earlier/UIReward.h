#pragma once
#include "core/data/RewardModel.h"
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The earlier prize wheel's prize popup. The wheel has paid the prize already; at the claim a
// prize of a kind the reward manager does not pay goes on to the receive screen, which shows it.
class UIReward : public engine::ComponentOf<UIReward, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIReward";

  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Text> Value;
  engine::Ref<engine::Image> Thumb;
  engine::Ref<engine::Image> ValueThumb;
  RewardModel curReward;

  void BindParts(const ScreenParts& parts) override;

  void SetUp(const RewardModel& reward);
  // Gives the wheel its buttons back and hides; a second claim of the same prize does nothing.
  void OnClaim();

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void SetupButtons() override;

 private:
  bool claimable_ = false;
};

}  // namespace Orvane
