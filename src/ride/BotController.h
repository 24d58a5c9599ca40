#pragma once
#include <vector>

#include "core/pool/PoolObject.h"
#include "engine/core/Component.h"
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
  bool isPlay = false;
  bool isChangeTurn = false;
  float distanceAutoTurn = 100;
  float PercentAutoturn = 16;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCloned(const engine::CloneMap& map) override;

  void StopMove();
  void AutoTurn();
  void LeftTurn();
  void RightTurn();
  // Back to a fresh car for the pool: moving, lights off, sensors clear, no lane change.
  void ResetBotForPool();

  // The lane the car would move to, or its own lane when there is none on that side.
  static float LeftNeighbour(float x, bool twoLaneRoad);
  static float RightNeighbour(float x);
  bool changingLane() const { return laneChangeTime_ >= 0; }

 private:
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
