#include "ride/SensorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

void SensorController::Refs(engine::RefVisitor& visit) {
  visit(LeftSensor);
  visit(RightSensor);
  visit(FrontSensor);
}

void SensorController::FixedUpdate() {
  curTime += engine::Time::deltaTime();
  if (curTime <= 1.0f / scanRate) return;
  curTime = 0;
  Scan();
}

void SensorController::Scan() {
  if (isOppoLane) {
    // Once the bike has been seen ahead the alert stays (the car goes on flashing).
    if (Cast(FrontSensor, BrakeBoxSize, sensorAlertRange, bikeLayer)) alertFront = true;
    return;
  }
  if (Cast(FrontSensor, BrakeBoxSize, sensorBrakeRange, botLayer) && !brake) {
    brakeRoutine_ = StartRoutine(BrakeRoutine());
  }
}

engine::Routine SensorController::BrakeRoutine() {
  brake = true;
  co_await engine::WaitForSeconds{timeStayBrake};
  brake = false;
}

bool SensorController::LeftDetect() {
  canTurnLeft = !Cast(LeftSensor, LaneBoxSize, sensorLaneRange, botLayer);
  return !canTurnLeft;
}

bool SensorController::RightDetect() {
  canTurnRight = !Cast(RightSensor, LaneBoxSize, sensorLaneRange, botLayer);
  return !canTurnRight;
}

void SensorController::ResetSensor() {
  StopRoutine(brakeRoutine_);
  canTurnRight = false;
  canTurnLeft = false;
  brake = false;
  alertFront = false;
  curTime = 0;
}

// The box keeps the world's axes (it is not turned with the sensor); the sensor gives the start
// and the direction. The car's own colliders are never hits.
bool SensorController::Cast(const engine::Ref<engine::GameObject>& sensor, const engine::Vec3& boxSize, float range,
                            int layerMask) const {
  engine::GameObject* origin = sensor.Get();
  if (!origin) return false;
  engine::RaycastHit hit;
  return engine::Physics::BoxCast(origin->transform().position(), boxSize * 0.5f, origin->transform().forward(), hit,
                                  engine::Quat::Identity(), range, layerMask, gameObject());
}
