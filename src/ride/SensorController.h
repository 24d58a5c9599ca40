#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "ride/RideLayers.h"

// A traffic car's three box sensors: the front one brakes for cars ahead (or, on an oncoming car,
// alerts when the bike is ahead), the side ones tell whether a lane change is free.
class SensorController : public engine::ComponentOf<SensorController> {
 public:
  engine::Ref<engine::GameObject> LeftSensor, RightSensor, FrontSensor;
  engine::Vec3 LaneBoxSize{-0.2f, 1, 40};
  float sensorLaneRange = 3.8f;
  engine::Vec3 BrakeBoxSize{2.95f, 1, 0.2f};
  float sensorBrakeRange = 55;
  float sensorAlertRange = 85;
  float timeStayBrake = 1.5f;
  int botLayer = RideLayers::Mask(RideLayers::Bot);
  int bikeLayer = RideLayers::Mask(RideLayers::Bike);
  bool canTurnRight = false;
  bool canTurnLeft = false;
  bool brake = false;
  bool alertFront = false;
  float scanRate = 10;
  float curTime = 0;
  bool isOppoLane = false;

  void FixedUpdate() override;
  void Refs(engine::RefVisitor& visit) override;

  // True when a car is beside the car on that side.
  bool LeftDetect();
  bool RightDetect();
  // Clears the sensor results and stops a running brake.
  void ResetSensor();

 private:
  void Scan();
  bool Cast(const engine::Ref<engine::GameObject>& sensor, const engine::Vec3& boxSize, float range,
            int layerMask) const;
  engine::Routine BrakeRoutine();

  engine::RoutineHandle brakeRoutine_;
};
