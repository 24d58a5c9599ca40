#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

class BikeController;

// The crash camera on "CamCrash": after a crash it throws its body (its first child) and films it
// with a second camera until the revive.
class CameraCrashController : public engine::ComponentOf<CameraCrashController> {
 public:
  engine::Vec3 force{100, 0, 10};
  float torque = 100;
  engine::Ref<BikeController> bike;
  engine::Ref<engine::GameObject> mainCam;
  engine::Ref<engine::GameObject> crashCam;

  void FixedUpdate() override;
  void Refs(engine::RefVisitor& visit) override;

  void OnCrash();
  void OnRevive();

 private:
  static constexpr float kRoadClearance = 0.5f;
  void KeepAboveTheRoad();
};
