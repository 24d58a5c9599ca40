/*
 * Places the ride's camera once per frame. LateUpdate runs a fixed chain: the pedals give a
 * smoothed acceleration, that gives field of view and shake strength, the mode gives a target
 * pose, and a world or local view moves the camera there. Hit shake is added last, on top of the
 * placed camera, and only then are cars around the lens hidden, since that test needs the final
 * position. Steps hand their results on through fields, so their order matters.
 */
#include "ride/CameraController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "ride/BikeController.h"
#include "ride/BotSpawnController.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/StateBike.h"

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;
using engine::Quat;
using engine::Vec3;

void CameraController::Refs(engine::RefVisitor& visit) {
  visit(camParent);
  visit(cam);
  visit(pivot);
  visit(bikeController);
  visit(riderBody);
}

void CameraController::ShakeCam(bool strong) {
  // The elapsed time is not reset, so a call during a running shake can change its curves but does
  // not start it again.
  isShakeStrong = strong;
  shakeCam = true;
}

void CameraController::Start() {
  if (engine::GameObject* camera = cam.Get()) {
    startPosition_ = camera->transform().localPosition;
    startRotation_ = camera->transform().localRotation;
  }
}

void CameraController::resetCamera() {
  if (engine::GameObject* camera = cam.Get()) {
    camera->transform().localPosition = startPosition_;
    camera->transform().localRotation = startRotation_;
  }
}

engine::Routine CameraController::shakeCamera(float bikeSpeed) {
  // At speed 80 the shake has strength 0.5 and lasts 0.4 s; at 40 it has 0.25 and lasts 0.25 s.
  // Near standstill the lower limits of 0.1 and 0.2 s hold.
  float intensity = Clamp(bikeSpeed / 160, 0.1f, 1.0f);
  float duration = Clamp(bikeSpeed / 160, 0.2f, 0.4f);
  for (float shaken = 0; shaken < duration; shaken += engine::Time::deltaTime()) {
    if (engine::GameObject* camera = cam.Get()) {
      Vec3 offset{shakeRandom_.Range(-1.0f, 1.0f), shakeRandom_.Range(-1.0f, 1.0f), 0};
      camera->transform().localPosition += offset * intensity;
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine CameraController::SheckCamHit1(float duration) {
  for (double end = engine::Time::time() + duration; engine::Time::time() < end;) {
    shakeCam = true;
    // Setting the time back every 0.04 s holds the hit shake near the start of its curves for the
    // whole duration. After the last reset, ApplyHitShake plays the remaining 0.55 s.
    startTime = 0.05f;
    co_await engine::WaitForSeconds{0.04f};
  }
}

void CameraController::FrontLiftChangeCam() {
  // Each call covers only part of the way, so the angle has to be driven by repeated calls. It
  // shows in the HOOD view alone.
  angleTar = Lerp(angleTar, angleLift, engine::Time::deltaTime() * speedLift);
}

void CameraController::FrontDownChangeCam() {
  angleTar = Lerp(angleTar, angleDown, engine::Time::deltaTime() * speedLift);
}

void CameraController::LateUpdate() {
  BikeController* bike = bikeController.Get();
  engine::GameObject* camera = cam.Get();
  if (bike && camera) {
    float dt = engine::Time::deltaTime();
    // One pass over the slow shake curve takes 10 s, then it starts over.
    shakeAnimationTime += dt * 0.1f;
    if (shakeAnimationTime > 1) shakeAnimationTime = 0;
    UpdateAcceleration(dt);
    UpdateFieldOfViewAndShake(bike->currentSpeed);
    UpdateTarget(*bike);
    UpdateShake(dt, bike->GetPosition().z);
    if (LocalView()) {
      ApplyLocalView(dt, camera->transform(), *bike);
    } else {
      ApplyWorldView(dt, camera->transform());
    }
    // Both the target and this easing are needed: camFieldofView jumps between its values, and the
    // lens follows smoothly.
    fieldOfView = Lerp(fieldOfView, camFieldofView, 2 * dt);
    if (auto* lens = camera->GetComponent<engine::Camera>()) lens->fieldOfView = fieldOfView;
    ApplyHitShake(dt, camera->transform());
    HideCarsAroundLens(camera->transform().position());
    ShowRiderBody(*bike);
  }
  // The parent follows the pivot even when there is no bike or camera.
  if (camParent && pivot) camParent->transform().SetPosition(pivot->transform().position());
}

void CameraController::HideCarsAroundLens(Vec3 lens) {
  LevelController* level = LevelController::Instance();
  if (BotSpawnController* traffic = level ? level->botSpawn.Get() : nullptr) traffic->HideCarsAroundLens(lens);
}

void CameraController::ShowRiderBody(const BikeController& bike) {
  engine::GameObject* body = riderBody.Get();
  // HOOD is the one mode that hides the rider, and a crash shows the body there as well.
  bool shown = mode != CameraMode::HOOD || bike.carStatus == CarStatus::CRASHED;
  if (body && body->activeSelf() != shown) body->SetActive(shown);
}

// The sign is that of a shift along z: gas gives -0.5 and moves the TOP and BACK cameras back,
// braking gives 0.5 and moves them forward, nitro pulls toward -1. Gas wins when both pedals are
// held.
void CameraController::UpdateAcceleration(float dt) {
  if (StateBike::isNitroActive) {
    acceleration = Lerp(acceleration, -1, 2 * dt);
    return;
  }
  float target = InputController::isGasPressed ? -0.5f : InputController::isBrakePressed ? 0.5f : 0.0f;
  acceleration = Lerp(acceleration, target, dt);
  // The approach alone only ever comes near its target; close by it settles there.
  if (std::fabs(target - acceleration) < kSettled) acceleration = target;
}

void CameraController::UpdateFieldOfViewAndShake(float bikeSpeed) {
  if (StateBike::isNitroActive) {
    camFieldofView = fov + 5;
    shakeIntensity = bikeSpeed * (LocalView() ? 0.0001f : 0.0003f);
  } else if (acceleration >= 0.5f) {
    camFieldofView = fov - 5;
    shakeIntensity = bikeSpeed * 0.0002f;
  } else {
    camFieldofView = fov;
    shakeIntensity = bikeSpeed * 0.0001f;
  }
}

void CameraController::UpdateTarget(const BikeController& bike) {
  if (bike.carStatus == CarStatus::CRASHED) {
    targetPosition.z = 50;
    return;
  }
  Vec3 p = bike.GetPosition();
  float s = InputController::steeringAngle;
  float a = acceleration;
  float lift = bike.frontLiftAngle;
  float roll = bike.controllerData.xRotationFactor;
  switch (mode) {
    case CameraMode::TOP:
      // TOP and BACK build a world position from the bike's, while FRONT and HOOD give small
      // offsets for the local view. On full gas with no lift the camera sits 5.5 behind the bike;
      // a lift of 2 makes it 6.5.
      targetPosition = {p.x + 0.3f * s, 3, p.z + a - 5 - 0.5f * lift};
      // The view flattens with speed, from 20 degrees at rest to 18 at 200, and not below 10.
      targetRotation = Quat::Euler(Clamp(20 - bike.currentSpeed / 100, 10.0f, 50.0f), 0, -3 * s);
      break;
    case CameraMode::BACK:
      targetPosition = {p.x + 0.1f * s, 2, p.z + a - 3 - 0.5f * lift};
      targetRotation = Quat::Euler(10 - lift, 0, -3 * s);
      break;
    case CameraMode::FRONT:
      targetPosition = {};
      targetRotation = Quat::Euler(5 * a, 7 * s, 0.5f * s * roll);
      break;
    case CameraMode::HOOD:
      targetPosition = {0.2f * s, 0, 0};
      targetRotation = Quat::Euler(angleTar, 0, -0.5f * s * roll);
      break;
    case CameraMode::NONE:
      break;
  }
}

// The random shake eases toward a new point each frame, with three times the range vertically. The
// slow shake reads its x curve by time and its y curve by the distance ridden. Rotation and slow
// shake are scaled by the time scale, so they vanish when it is 0 and a halted picture does not
// tremble.
void CameraController::UpdateShake(float dt, float bikeZ) {
  float i = shakeIntensity;
  shakePosition.x = Lerp(shakePosition.x, shakeRandom_.Range(-i, i), 20 * dt);
  shakePosition.y = Lerp(shakePosition.y, shakeRandom_.Range(-3 * i, 3 * i), 20 * dt);
  shakePosition.z = Lerp(shakePosition.z, 0, 20 * dt);
  float scale = engine::Time::timeScale();
  shakeRotation = Vec3{shakeRandom_.Range(-i, i), shakeRandom_.Range(-0.3f * i, 0.3f * i), 0} * scale;
  slowShake_ = Vec3{cameraShakeCurveX.Evaluate(shakeAnimationTime), cameraShakeCurveY.Evaluate(bikeZ / 10000) * 0.5f, 0} *
               scale;
}

void CameraController::ApplyWorldView(float dt, engine::Transform& camera) {
  camera.SetPosition(targetPosition + slowShake_ + shakePosition * 0.5f);
  // Position is set outright and only the rotation is eased; at 0.02 s a frame it turns 40% of the
  // way, and the clamp stops a frame over 0.05 s from turning too far.
  camera.SetRotation(Quat::Slerp(camera.rotation(), targetRotation, Clamp01(20 * dt)));
  camera.SetLocalEulerAngles(camera.localEulerAngles() + shakeRotation * 0.5f);
}

void CameraController::ApplyLocalView(float dt, engine::Transform& camera, const BikeController& bike) {
  if (bike.carStatus == CarStatus::BLINKING) {
    // While the bike blinks the camera takes its target pose at once, without easing or shake.
    camera.localPosition = targetPosition;
    camera.localRotation = targetRotation;
    return;
  }
  if (bike.acceleration < -0.1f) {
    // Slowing pushes the view forward by up to 0.08, faster at higher speed. With the brake held
    // but little slowing the push tends to 0.04, and otherwise it fades out.
    brakeZ = Lerp(brakeZ, 0.08f, dt * bike.currentSpeed / bike.baseSpeed);
  } else if (InputController::isBrakePressed) {
    brakeZ = Lerp(brakeZ, 0.04f, 6 * dt);
  } else {
    brakeZ = Lerp(brakeZ, 0, dt / 1.3f);
  }
  Vec3 target = targetPosition + Vec3{slowShake_.x, slowShake_.y, brakeZ} + shakePosition * 0.1f;
  camera.localPosition = Vec3::Lerp(camera.localPosition, target, Clamp01(8 * dt));
  camera.localRotation = Quat::Slerp(camera.localRotation, targetRotation, Clamp01(5 * dt));
  camera.SetLocalEulerAngles(camera.localEulerAngles() + shakeRotation);
}

void CameraController::ApplyHitShake(float dt, engine::Transform& camera) {
  if (!shakeCam) return;
  startTime += dt;
  float t = startTime * speed;
  const AnimationCurve& x = isShakeStrong ? cameraHitShakeXStrong : cameraHitShakeX;
  const AnimationCurve& y = isShakeStrong ? cameraHitShakeYStrong : cameraHitShakeY;
  // The offset is added to the pose the view has just set, so this must follow the view step.
  camera.localPosition += Vec3{x.Evaluate(t), y.Evaluate(t), 0};
  if (startTime >= 0.6f) {
    shakeCam = false;
    // The next shake starts from the same 0.05 s that SheckCamHit1 uses.
    startTime = 0.05f;
  }
}
