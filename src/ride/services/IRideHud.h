#pragma once

class BikeController;

// The in-ride screen as the ride drives it. Its count-down is its own: at the end of the first
// count-down of a ride it turns the ride input on, starts the in-ride calculator and refills the
// wheelie gauge; at the end of a later one (after a pause or a revive) it resumes the level.
class IRideHud {
 public:
  virtual ~IRideHud() = default;
  virtual void SetBike(BikeController* bike) = 0;
  // Shows the screen with every other screen hidden.
  virtual void Show() = 0;
  // The ride's intro and its first count-down.
  virtual void StartIngameAnim() = 0;
  virtual void ShowIngameAnim(bool play) = 0;
  virtual void OnBreak(bool isBrake) = 0;
  // The count-down after a pause or a revive.
  virtual void AnimResume() = 0;
  virtual void ShowWin() = 0;
  virtual void SetTxtComplete(bool passed) = 0;
  virtual void HideBtnPause() = 0;
  // The wheelie gauge: drains while the front wheel is up, refills after.
  virtual void CountDownLift() = 0;
  virtual void RefillLift() = 0;
};
