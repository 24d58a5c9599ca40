#pragma once
#include "core/pool/StaticInstance.h"

namespace engine {
class Animator;
}

// The rider's hands: throttle and brake on the right hand, the clutch on the left.
class HandAnimController : public Orvane::StaticInstance<HandAnimController> {
 public:
  engine::Ref<engine::Animator> leftHand;
  engine::Ref<engine::Animator> rightHand;
  static constexpr const char* gas = "throttle";
  static constexpr const char* brake = "brake";
  static constexpr const char* clutch = "activateClutch";

  void Refs(engine::RefVisitor& visit) override;

  void GasPress() { Set(rightHand, gas, true); }
  void GasRelease() { Set(rightHand, gas, false); }
  void BrakePress() { Set(rightHand, brake, true); }
  void BrakeRelease() { Set(rightHand, brake, false); }
  // The clutch animation clears the flag when it has played.
  void ChangeGear() { Set(leftHand, clutch, true); }

 private:
  static void Set(const engine::Ref<engine::Animator>& hand, const char* parameter, bool on);
};
