#pragma once
#include "engine/core/Component.h"

// The rider's hands: throttle and brake on the right hand, the clutch on the left.
class HandAnimController : public engine::ComponentOf<HandAnimController> {
 public:
  static HandAnimController* Instance() { return instance_.Get(); }

  // The animator flags "throttle" and "brake" of the right hand and "activateClutch" of the left.
  bool throttle = false;
  bool brake = false;
  bool activateClutch = false;

  void Awake() override { instance_ = engine::Ref<HandAnimController>(this); }

  void GasPress() { throttle = true; }
  void GasRelease() { throttle = false; }
  void BrakePress() { brake = true; }
  void BrakeRelease() { brake = false; }
  // The clutch animation clears the flag when it has played.
  void ChangeGear() { activateClutch = true; }

 private:
  static inline engine::Ref<HandAnimController> instance_;
};
