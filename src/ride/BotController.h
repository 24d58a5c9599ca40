#pragma once
#include <vector>

#include "core/data/GameEnums.h"
#include "core/pool/PoolObject.h"
#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"
#include "engine/math/Vec3.h"

class BikeController;
class BotLightController;
class SensorController;

// A traffic car: drives along its lane at its own speed, brakes for cars ahead, may change lane
// once when the bike comes near (or on the bike's horn), and stops with hazard lights after a
// light hit. It moves by setting its own position.
class BotController : public engine::ComponentOf<BotController, Orvane::PoolObject> {
 public:
  bool isStopMove = false;
  bool isBrake = false;
  bool isOppoLane = false;
  engine::Vec3 moveVector;
  float curSpeedZ = 12;
  float speedMax = 12;
  float speedMin = 10;
  bool isTurnLeft = false;
  bool isTurnRight = false;
  bool isOnTwoLaneRoad = false;
  float timeChangeLane = 4;
  std::vector<engine::Ref<engine::GameObject>> transWheels;
  engine::Vec3 rotateVector{10, 0, 0};
  float wheelRadius = 0.075f;
  bool isTruck = false;
  engine::Ref<BotLightController> lightController;
  engine::Ref<SensorController> sensorController;
  engine::Ref<BikeController> bikeController;
  // The body's box and the model drawn over it.
  engine::Ref<engine::BoxCollider> body;
  engine::Ref<engine::GameObject> model;
  bool isPlay = false;
  bool isChangeTurn = false;
  float distanceAutoTurn = 100;
  float PercentAutoturn = 16;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void Refs(engine::RefVisitor& visit) override;

  void SetOriginPos(float x) { moveVector.x = x; }
  void SetOriginSpeed(float speed) { speedMax = speed; }
  void SetPlayState(bool playing) { isPlay = playing; }
  // Oncoming or not, the front sensor too.
  void SetLane(bool oppo);
  void SetRoadType(ROAD_TYPE type) { isOnTwoLaneRoad = type == ROAD_TYPE::TWO_LANE; }
  // The front light flashes (the bike is ahead of an oncoming car).
  void OnAlertFront();
  // curSpeedZ moves toward speed by dt * rate.
  void ChangingSpeed(float speed, float rate);
  void StopMove();
  void AutoTurn();
  void LeftTurn();
  void RightTurn();
  // Back to a fresh car for the pool: moving, lights off, sensors clear, no lane change.
  void ResetBotForPool();
  // Hides the model while a camera lens is inside the body, where the bike passes through a car after a
  // touch or a revive, and shows it again once the lens is out.
  void HideModelAround(engine::Vec3 lens);

  // The lane the car would move to, or its own lane when there is none on that side.
  static float LeftNeighbour(float x, bool twoLaneRoad);
  static float RightNeighbour(float x);
  bool changingLane() const { return laneChangeTime_ >= 0; }

 private:
  // The lens's near plane and a little more: closer than that a model is cut open.
  static constexpr float kLensMargin = 0.5f;

  void Move(float dt);
  void UpdateSpeed(float dt);
  void UpdateLaneChange(float dt);
  void OnBrake();
  void NoBrake();
  void ChangeLaneTo(float targetX);
  void SpinWheels(float step);

  float laneChangeFrom_ = 0;
  float laneChangeTo_ = 0;
  float laneChangeTime_ = -1;  // seconds into the running lane change; negative when none runs
};
