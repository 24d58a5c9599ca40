#pragma once
#include <string>

#include "engine/core/Component.h"
#include "ride/progression/ISpeedDashboard.h"

// The bike's own dashboard: speed digits, speed and rev needles and the rev bar, fed by the
// in-ride calculator at each physics step. Missing parts are skipped.
class HUDController : public engine::ComponentOf<HUDController>, public ISpeedDashboard {
 public:
  std::string txtSpeed;
  engine::Ref<engine::GameObject> needleSpeed;
  engine::Ref<engine::GameObject> needleRpm;
  float minAngleSpeed = 0;
  float maxAngleSpeed = 240;
  float minAngleRpm = 0;
  float maxAngleRpm = 240;
  // The rev bar's fill, 0..1.
  float rpmFill = 0;

  void Refs(engine::RefVisitor& visit) override;

  void UpdateTxtSpeed(float speed) override;
  void UpdateNeedleSpeed(float speed, float maxSpeed) override;
  void UpdateNeedleRpm(float rpm, float maxRpm) override;
  void UpdateSlideRpm(float rpm, float maxRpm) override;

 private:
  static void TurnNeedle(engine::GameObject* needle, float yawDegrees);
};
