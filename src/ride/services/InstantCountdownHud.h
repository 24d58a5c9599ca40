#pragma once
#include "ride/services/IRideHud.h"

// The ride's screen until the real one registers: it shows the (still empty) in-ride screen in
// place of the loading screen, and its count-downs end at once, so a ride without a screen
// (headless, tests) still starts and resumes.
class InstantCountdownHud : public IRideHud {
 public:
  void SetBike(BikeController*) override {}
  void Show() override;
  void StartIngameAnim() override { CountDownDone(); }
  void ShowIngameAnim(bool) override {}
  void OnBreak(bool) override {}
  void AnimResume() override { CountDownDone(); }
  void ShowWin() override {}
  void SetTxtComplete(bool) override {}
  void HideBtnPause() override {}
  void CountDownLift() override {}
  void RefillLift() override {}

 private:
  void CountDownDone();

  bool isOutChallenge_ = false;
};
