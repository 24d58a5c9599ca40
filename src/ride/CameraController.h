#pragma once
#include "core/pool/StaticInstance.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "ride/AnimationCurve.h"

class BikeController;

enum class CameraMode { TOP = 0, BACK = 1, FRONT = 2, HOOD = 3, NONE = 4 };

// The ride camera on "MoveCam": follows the bike in one of four views, leans with the steering,
// changes its field of view with throttle and brake, shakes with speed and on hits.
class CameraController : public Orvane::StaticInstance<CameraController> {
 public:
  // How near its target the pedal lean settles onto it.
  static constexpr float kSettled = 0.01f;

  CameraMode mode = CameraMode::HOOD;
  float fov = 60;
  float totalRoadLenght = 10000;
  float angleLift = -15.62f;
  float angleDown = 11.5f;
  float angleTar = 11.5f;
  float speedLift = 4;
  float speed = 2;
  float startTime = 0.05f;
  engine::Ref<engine::GameObject> camParent;
  engine::Ref<engine::GameObject> cam;
  AnimationCurve cameraShakeCurveX, cameraShakeCurveY;
  AnimationCurve cameraHitShakeX, cameraHitShakeY;
  AnimationCurve cameraHitShakeXStrong, cameraHitShakeYStrong;

  float acceleration = 0;
  float camFieldofView = 60;
  // The field of view the camera has now.
  float fieldOfView = 60;
  float shakeIntensity = 0;
  engine::Vec3 shakePosition;
  engine::Vec3 shakeRotation;
  float shakeAnimationTime = 0;
  engine::Vec3 targetPosition;
  engine::Quat targetRotation;
  float brakeZ = 0;
  bool shakeCam = false;
  bool isShakeStrong = false;
  engine::Ref<engine::GameObject> pivot;
  engine::Ref<BikeController> bikeController;
  // The rider's body, which the hood view looks out of: only the gloved hands show there.
  engine::Ref<engine::GameObject> riderBody;

  void Start() override;
  void LateUpdate() override;
  void Refs(engine::RefVisitor& visit) override;

  // A hit shake, strong or normal.
  void ShakeCam(bool strong);
  // The camera back where it started.
  void resetCamera();
  void changeCamera() {}
  // A shake that grows with the speed: intensity speed / 160 within 0.1..1, for speed / 160
  // seconds within 0.2..0.4.
  engine::Routine shakeCamera(float bikeSpeed);
  // The hit shake replayed every 0.04 s for duration seconds.
  engine::Routine SheckCamHit1(float duration);
  // One frame's step of the hood view's pitch toward its lifted or its lowered angle.
  void FrontLiftChangeCam();
  void FrontDownChangeCam();

 private:
  void HideCarsAroundLens(engine::Vec3 lens);
  void ShowRiderBody(const BikeController& bike);
  void UpdateAcceleration(float dt);
  void UpdateFieldOfViewAndShake(float bikeSpeed);
  void UpdateTarget(const BikeController& bike);
  void UpdateShake(float dt, float bikeZ);
  void ApplyWorldView(float dt, engine::Transform& camera);
  void ApplyLocalView(float dt, engine::Transform& camera, const BikeController& bike);
  void ApplyHitShake(float dt, engine::Transform& camera);
  bool LocalView() const { return mode == CameraMode::FRONT || mode == CameraMode::HOOD; }

  engine::Vec3 slowShake_;
  engine::Vec3 startPosition_;
  engine::Quat startRotation_;
  engine::Random shakeRandom_;
};
