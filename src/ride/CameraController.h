#pragma once
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "ride/AnimationCurve.h"

class BikeController;

enum class CameraMode { TOP = 0, BACK = 1, FRONT = 2, HOOD = 3, NONE = 4 };

// The ride camera on "MoveCam": follows the bike in one of four views, leans with the steering,
// changes its field of view with throttle and brake, shakes with speed and on hits.
class CameraController : public engine::ComponentOf<CameraController> {
 public:
  static CameraController* Instance() { return instance_.Get(); }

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

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

  // A hit shake, strong or normal.
  void ShakeCam(bool strong);

 private:
  void UpdateAcceleration(float dt);
  void UpdateFieldOfViewAndShake(float bikeSpeed);
  void UpdateTarget(const BikeController& bike);
  void UpdateShake(float dt, float bikeZ);
  void ApplyWorldView(float dt, engine::Transform& camera);
  void ApplyLocalView(float dt, engine::Transform& camera, const BikeController& bike);
  void ApplyHitShake(float dt, engine::Transform& camera);
  bool LocalView() const { return mode == CameraMode::FRONT || mode == CameraMode::HOOD; }

  engine::Vec3 slowShake_;
  engine::Random shakeRandom_;
  static inline engine::Ref<CameraController> instance_;
};
