#pragma once
#include "ride/services/IRideHud.h"

namespace Orvane {

class GameplayUI;

// The ride's HUD calls, made on the game's in-ride screen when there is one.
class GameplayRideHud : public IRideHud {
 public:
  void SetBike(BikeController* bike) override;
  void Show() override;
  void StartIngameAnim() override;
  void ShowIngameAnim(bool play) override;
  void OnBreak(bool isBrake) override;
  void AnimResume() override;
  void ShowWin() override;
  void SetTxtComplete(bool passed) override;
  void HideBtnPause() override;
  void CountDownLift() override;
  void RefillLift() override;

 private:
  static GameplayUI* Screen();
};

}  // namespace Orvane
