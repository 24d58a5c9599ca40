/*
 * Drives one traffic car by rewriting its position: a lane change writes x into moveVector, Move
 * joins it with the z reached at the current speed, and the sensor's brake flag picks the speed to
 * ease toward. Physics steps spin the wheels and trigger the automatic lane change. The turn
 * methods only start a change; UpdateLaneChange carries it through, and laneChangeTime_ tells the
 * rest whether one is running. ResetBotForPool clears this state, so that a stop or a lane change
 * does not carry over to the car's next use.
 */
#include "ride/BotController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "ride/BikeController.h"
#include "ride/BotLightController.h"
#include "ride/Const.h"
#include "ride/RideMode.h"
#include "ride/SensorController.h"

using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;
using engine::Mathf::kPi;

namespace {

bool SameLane(float a, float b) { return std::fabs(a - b) < 1e-3f; }

}  // namespace

void BotController::Start() {
  // With PercentAutoturn at 16, the draws 0 to 15 pass.
  if (PercentAutoturn > static_cast<float>(engine::Random::Shared().Range(0, 100))) isChangeTurn = true;
}

void BotController::Refs(engine::RefVisitor& visit) {
  visit(transWheels);
  visit(lightController);
  visit(sensorController);
  visit(bikeController);
  visit(body);
  visit(model);
}

// A lane change is an animation of its own: it goes on while the car is stopped with the ride.
void BotController::Update() {
  float dt = engine::Time::deltaTime();
  UpdateLaneChange(dt);
  if (!isPlay) return;
  Move(dt);
  UpdateSpeed(dt);
}

void BotController::Move(float dt) {
  engine::Vec3 position = transform().position();
  // Only z is read back from the transform. x and y come from moveVector, so a sideways shift made
  // on the transform alone is lost here.
  float z = position.z + (isOppoLane ? -dt : dt) * curSpeedZ;
  transform().SetPosition({moveVector.x, moveVector.y, z});
}

void BotController::UpdateSpeed(float dt) {
  // A stop outranks the brake sensor. As NoBrake is not reached either, the brake light that
  // StopMove lit stays on.
  if (isStopMove) {
    curSpeedZ = Lerp(curSpeedZ, 0, dt);
  } else if (sensorController && sensorController->brake) {
    OnBrake();
    curSpeedZ = Lerp(curSpeedZ, speedMin, dt * 0.7f);
  } else {
    NoBrake();
    curSpeedZ = Lerp(curSpeedZ, speedMax, dt * 0.2f);
  }
}

void BotController::OnBrake() {
  if (isBrake) return;
  isBrake = true;
  if (lightController) lightController->BrakeLightOn();
  // The top speed drops once per braking, not once per frame, because of the isBrake check above:
  // 20 becomes 15, while 12 becomes 10 with speedMin at 10. The car keeps the lower top speed
  // after the brake is released.
  speedMax = std::max(speedMax - 5, speedMin);
}

void BotController::NoBrake() {
  if (!isBrake) return;
  isBrake = false;
  if (lightController) lightController->BrakeLightOff();
}

void BotController::FixedUpdate() {
  if (!isPlay) return;
  float step = engine::Time::deltaTime();
  SpinWheels(step);
  BikeController* bike = bikeController.Get();
  if (isChangeTurn && bike &&
      engine::Vec3::Distance(transform().position(), bike->GetPosition()) <= distanceAutoTurn) {
    AutoTurn();
    // The chance is used up even when AutoTurn found no free lane.
    isChangeTurn = false;
  }
  if (sensorController && sensorController->alertFront) OnAlertFront();
}

void BotController::OnAlertFront() {
  if (lightController) lightController->isFrontAlert = true;
}

void BotController::SetLane(bool oppo) {
  isOppoLane = oppo;
  if (sensorController) sensorController->isOppoLane = oppo;
}

void BotController::ChangingSpeed(float speed, float rate) {
  // The clamp limits one call to the whole gap; with 0.02 s and a rate of 5 the speed covers a
  // tenth of it.
  curSpeedZ = Lerp(curSpeedZ, speed, Clamp01(engine::Time::deltaTime() * rate));
}

void BotController::SpinWheels(float step) {
  engine::Vec3 degrees = rotateVector * (curSpeedZ / wheelRadius * step);
  for (auto& wheel : transWheels) {
    if (engine::GameObject* w = wheel.Get()) w->transform().Rotate(degrees);
  }
}

void BotController::AutoTurn() {
  // In a time trial cars only swap between the two lanes at positive x, so none crosses the middle
  // of the road.
  if (RideMode::IsTimeTrial()) {
    if (SameLane(moveVector.x, Const::xLane1)) {
      RightTurn();
    } else if (SameLane(moveVector.x, Const::xLane2)) {
      LeftTurn();
    }
    return;
  }
  if (engine::Random::Shared().Range(0, 2) == 0) {
    RightTurn();
    // isTurnRight is set only when the change really starts, so it tells whether the right side
    // was refused and the left is worth a try.
    if (!isTurnRight) LeftTurn();
  } else {
    LeftTurn();
    if (!isTurnLeft) RightTurn();
  }
}

void BotController::LeftTurn() {
  // The neighbour functions match x against the four lane positions, so a car between two lanes
  // must finish its change first.
  if (isOppoLane || changingLane()) return;
  float target = LeftNeighbour(moveVector.x, isOnTwoLaneRoad);
  if (SameLane(target, moveVector.x)) return;
  if (sensorController && sensorController->LeftDetect()) return;
  isTurnLeft = true;
  if (lightController) lightController->StartLeftLight();
  ChangeLaneTo(target);
}

void BotController::RightTurn() {
  if (isOppoLane || changingLane()) return;
  float target = RightNeighbour(moveVector.x);
  if (SameLane(target, moveVector.x)) return;
  if (sensorController && sensorController->RightDetect()) return;
  isTurnRight = true;
  if (lightController) lightController->StartRightLight();
  ChangeLaneTo(target);
}

float BotController::LeftNeighbour(float x, bool twoLaneRoad) {
  if (SameLane(x, Const::xLane2)) return Const::xLane1;
  if (SameLane(x, Const::xLane1)) return twoLaneRoad ? Const::xLane1 : -Const::xLane1;
  if (SameLane(x, -Const::xLane1)) return -Const::xLane2;
  if (SameLane(x, -Const::xLane2)) return -Const::xLane2;
  return 0;
}

float BotController::RightNeighbour(float x) {
  if (SameLane(x, Const::xLane2)) return Const::xLane2;
  if (SameLane(x, Const::xLane1)) return Const::xLane2;
  // No two-lane check is needed here: on such a road SpawnBot marks cars at negative x as
  // oncoming, and RightTurn turns those away.
  if (SameLane(x, -Const::xLane1)) return Const::xLane1;
  if (SameLane(x, -Const::xLane2)) return -Const::xLane1;
  return 0;
}

void BotController::ChangeLaneTo(float targetX) {
  laneChangeFrom_ = transform().position().x;
  laneChangeTo_ = targetX;
  laneChangeTime_ = 0;
}

// The car's x follows an in-out sine from its lane to the target lane over timeChangeLane.
void BotController::UpdateLaneChange(float dt) {
  if (!changingLane()) return;
  laneChangeTime_ += dt;
  float t = Clamp01(timeChangeLane > 0 ? laneChangeTime_ / timeChangeLane : 1.0f);
  // With timeChangeLane at 4 the car has covered about 15% of the way after 1 s, half after 2 s
  // and 85% after 3 s.
  float eased = -(std::cos(kPi * t) - 1) / 2;
  moveVector.x = laneChangeFrom_ + (laneChangeTo_ - laneChangeFrom_) * eased;
  if (t < 1) return;
  // Lands on the exact lane value, which SameLane must recognise at the next turn.
  moveVector.x = laneChangeTo_;
  laneChangeTime_ = -1;
  isTurnLeft = false;
  isTurnRight = false;
  if (lightController) lightController->StopTurnLight();
}

void BotController::StopMove() {
  isStopMove = true;
  if (lightController) {
    // The warning flag also makes StopTurnLight do nothing, so a lane change that ends after the
    // stop leaves the hazard lights blinking.
    lightController->StartWarningLight();
    lightController->BrakeLightOn();
  }
}

void BotController::ResetBotForPool() {
  isStopMove = false;
  isBrake = false;
  isTurnLeft = false;
  isTurnRight = false;
  // A change left running would write its old x over the lane given at the next spawn.
  laneChangeTime_ = -1;
  if (lightController) lightController->ResetLight();
  if (sensorController) sensorController->ResetSensor();
  // HideModelAround may have left the model hidden.
  if (model) model->SetActive(true);
}

void BotController::HideModelAround(engine::Vec3 lens) {
  engine::BoxCollider* box = body.Get();
  engine::GameObject* drawn = model.Get();
  if (!box || !drawn) return;
  // The lens is measured from the box's centre in the box's own space, so the test holds for a car
  // turned by 180 degrees. A box 2 wide counts as entered when the lens is less than 1.5 from the
  // centre across.
  engine::Vec3 local = box->transform().InverseTransformPoint(lens) - box->center;
  engine::Vec3 reach = box->size * 0.5f + engine::Vec3{kLensMargin, kLensMargin, kLensMargin};
  bool inside = std::fabs(local.x) < reach.x && std::fabs(local.y) < reach.y && std::fabs(local.z) < reach.z;
  if (drawn->activeSelf() == inside) drawn->SetActive(!inside);
}
