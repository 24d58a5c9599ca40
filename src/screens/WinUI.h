#pragma once
#include "screens/RideResultScreen.h"

namespace Orvane {

// The result of an endless, relax or free ride: its cash for distance, near misses, high speed
// and the opposite lane, with the doubling offer.
class WinUI : public engine::ComponentOf<WinUI, RideResultScreen> {
 public:
  static constexpr const char* kLayout = "WinUI";

  engine::Ref<engine::Text> TxtScore, TxtDistance, TxtDistanceCash, TxtOvertake, TxtOvertakeCash, TxtHighSpeed,
      TxtHighSpeedCash, TxtOppoDir, TxtOppoDirCash, TxtTotal;
  engine::Ref<engine::GameObject> BtnReplay, ObjectBtnX2;

  void BindParts(const ScreenParts& parts) override;
  void OnEnable() override;

  void SetStartUI();
  void ActiveButtons(bool active) override;
  void OnNext() override;

 protected:
  ADTYPE RewardReason() const override { return ADTYPE::X2_COMPLETE_OTHER; }
  engine::Text* RewardText() const override { return TxtTotal.Get(); }
  void ShowDoubled() override;
  engine::Button* ReplayButton() const override;
};

}  // namespace Orvane
