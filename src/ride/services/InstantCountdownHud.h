#pragma once
#include "ride/services/IRideHud.h"

// The ride's screen until the real one registers: it draws nothing and its count-downs end at
// once, so a ride without a screen (headless, tests) still starts and resumes.
class InstantCountdownHud : public IRideHud {
 public:
  void SetBike(BikeController*) override {}
  void Show() override { isOutChallenge_ = false; }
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
