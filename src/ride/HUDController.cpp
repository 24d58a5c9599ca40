/*
 * Turns speed and revs into dashboard text, needle angles and a bar fill. The needle updates map
 * value / maximum onto an angle range, and TurnNeedle eases the needle toward the result. A
 * maximum of 0 leaves the part as it was, which avoids a division by zero.
 */
#include "ride/HUDController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

void HUDController::Refs(engine::RefVisitor& visit) {
  visit(needleSpeed);
  visit(needleRpm);
}

void HUDController::UpdateTxtSpeed(float speed) { txtSpeed = std::to_string(engine::Mathf::RoundToInt(speed)); }

void HUDController::UpdateNeedleSpeed(float speed, float maxSpeed) {
  if (maxSpeed == 0) return;
  // With angles 0..240, a speed of 60 out of 120 gives 120 degrees. The ratio is not clamped, so a
  // speed above maxSpeed aims past maxAngleSpeed.
  TurnNeedle(needleSpeed.Get(), minAngleSpeed + speed / maxSpeed * (maxAngleSpeed - minAngleSpeed));
}

void HUDController::UpdateNeedleRpm(float rpm, float maxRpm) {
  if (maxRpm == 0) return;
  TurnNeedle(needleRpm.Get(), minAngleRpm + rpm / maxRpm * (maxAngleRpm - minAngleRpm));
}

void HUDController::UpdateSlideRpm(float rpm, float maxRpm) {
  if (maxRpm != 0) rpmFill = rpm / maxRpm;
}

void HUDController::TurnNeedle(engine::GameObject* needle, float yawDegrees) {
  if (!needle) return;
  auto& t = needle->transform();
  // A fixed step of 0.02 s covers 0.2 of the remaining turn per call, so the needle closes in over
  // repeated calls.
  float step = engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * 10);
  t.localRotation = engine::Quat::Slerp(t.localRotation, engine::Quat::Euler(0, yawDegrees, 0), step);
}
