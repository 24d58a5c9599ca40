#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "ride/AnimationCurve.h"
#include "ride/BikeControllerData.h"
#include "ride/CarStatus.h"
#include "ride/progression/ICalculatorBike.h"

namespace engine {
class MeshRenderer;
}

class BikeFrontSensor;
class BikeSound;
class CameraCrashController;
class LaneDetection;
class LightController;

// The player's bike: speed from throttle, brake and coasting, automatic gears with the engine's
// revs, the wheelie, sideways steering with the lean of the model, and the road edges. It moves
// its own transform each frame while the ride plays. It also takes the crash, the revive with its
// blinking, and the two timed power-ups.
class BikeController : public engine::ComponentOf<BikeController>, public ICalculatorBike {
 public:
  AnimationCurve frontLiftCurve;
  AnimationCurve frontLiftDownCurve;
  AnimationCurve acceleration1GearCurve;
  engine::Ref<engine::GameObject> pivotOrbit;
  engine::Ref<engine::GameObject> camPivot;
  engine::Ref<engine::GameObject> headPivot;
  engine::Vec3 pivotPos;
  engine::Ref<engine::GameObject> bikeTransform;
  engine::Ref<engine::GameObject> bodyTransform;
  engine::Ref<engine::GameObject> steeringTransform;

  float halfWidth = 0;
  float halfLength = 0;
  float currentSpeed = 0;
  float acceleration = 0;
  float frontLiftAngle = 0;
  float currentRPM = 0;
  float maxRPM = 3000;
  float totalGasDuration = 0;
  float maxGasDuration = 0;
  float currentStrafeSpeed = 0;
  int currentGear = 1;
  float steeringAngle = 0;
  bool frontLifting = false;
  bool frontLiftDowning = false;
  bool frontLifted = false;
  bool frontLiftCheck = false;
  float frontLiftDuration = 0;
  float baseSpeed = 20;
  bool isChangingGear = false;
  bool canHitRoadSide = true;
  float roadWidth = 7;
  float availableRoadWidth = 0;
  float yRotationAngle = 0;
  float zRotationAngle = 0;
  float yRotationAngleBike = 0;
  std::vector<float> speedAtGears;
  engine::Quat targetRotation;
  CarStatus carStatus = CarStatus::NORMAL;
  BikeControllerData controllerData;
  bool isPlay = false;
  bool isActiveMagnet = false;
  bool isActiveShield = false;
  engine::Vec3 frontLift{0.34f, 2.24f, 0.06f};
  bool isHitBot = false;
  float tempX = 0;
  engine::Vec3 leftRubPos{-0.5f, 0.7f, 3.5f};
  engine::Vec3 rightRubPos{0.5f, 0.7f, 3.5f};
  engine::Ref<LaneDetection> laneDetection;
  engine::Ref<BikeFrontSensor> bikeFrontSensor;
  engine::Ref<LightController> lightController;
  engine::Ref<BikeSound> bikeSound;
  engine::Ref<CameraCrashController> camCrash;

  // Blinking after a revive.
  float currentBlinkDuration = 0;
  float totalBlinkDuration = 0;
  float singleblinkDuration = 0.12f;
  float invulnerableDuration = 1.5f;
  // Whether the bike's model is drawn (it flickers while blinking).
  bool meshesVisible = true;
  std::vector<engine::Ref<engine::MeshRenderer>> meshes;

  void Start() override;
  void Update() override;
  void Refs(engine::RefVisitor& visit) override;

  void PrepareForGame();
  void UpdatePlayer();
  void FrontLift();
  void FrontLiftDown();
  float RpmForSpeed() const;
  engine::Vec3 GetPosition() const;
  // Asks the car ahead to change lane (the horn).
  void LaneAsk();
  void SetVolume(float volume);
  void ActiveSound(bool on);
  void ActiveHeadLight(bool on);

  void OnCrash();
  // Back on the inner lane at base speed, blinking (a revive or a second light hit).
  void SetBikeHitsBot();
  void ActiveMagnet();
  void ActiveShield();
  // Endless with lives: a crash costs a life; the last one ends the ride 3 s later.
  engine::Routine EndLessFail();
  // 3 s off the clock, back on the road blinking, and the ride goes on 3 s later.
  engine::Routine DelayRevive();
  // Blinking at base speed in first gear, no gear change running.
  void RealignCar();
  void ReduceSpeedHit() { currentSpeed = 10; }
  void MakeInvulnerable() { carStatus = CarStatus::BLINKING; }

  // What the in-ride calculator reads.
  float CurrentSpeed() const override { return currentSpeed; }
  float TopSpeed() const override { return controllerData.maxSpeed; }
  float CurrentRpm() const override { return currentRPM; }
  float MaxRpm() const override { return maxRPM; }
  bool FrontLifted() const override { return frontLifted; }
  int LaneIndex() const override;
  float ForwardPosition() const override { return GetPosition().z; }

 private:
  void SetCarProperties();
  void BuildGearTable();
  void UpdateSpeed(float dt, float startSpeed);
  void UpdateGears();
  void UpdateWheelie(float dt);
  void UpdateWheelieHud();
  void UpdateLean(float dt);
  void Move(float dt);
  void UpdateBlink(float dt);
  void MakeVulnerable();
  void ShowMeshes(bool visible);
  void UpdateRoadEdges();
  void HitRoadSide();
  void UpdateCrashed(float dt);
  engine::Transform& Moving() const;
  engine::Routine GearUp(float newRPM);
  engine::Routine GearDown(float newRPM);
  engine::Routine RubRoutine(engine::Vec3 offset);
  engine::Routine CareerFail();
  engine::Routine ShowReviveOfferLater();
  engine::Routine NonCareerFail();
  engine::Routine ReviveRelax();
  engine::Routine MagnetRoutine();
  engine::Routine ShieldRoutine();

  engine::RoutineHandle gearUpDownEnumarator_;
  engine::RoutineHandle magnet_;
  engine::RoutineHandle shield_;
};
