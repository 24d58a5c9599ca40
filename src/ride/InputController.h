#pragma once
#include "core/data/GameEnums.h"
#include "core/pool/StaticInstance.h"

namespace engine {
class Graphic;
}

class BikeController;

// Turns the ride's controls (on-screen buttons, tilt, desktop keys) into the values the bike
// reads: a steering value from -1 (left) to 1 (right), throttle, brake, wheelie and horn.
// One per race scene; the values are static and reset by ReleaseAll at every ride start.
class InputController : public Orvane::StaticInstance<InputController> {
 public:
  static inline float steeringAngle = 0;
  static inline bool isGasPressed = false;
  static inline bool isBrakePressed = false;
  static inline bool isSteerLeftPressed = false;
  static inline bool isSteerRightPressed = false;
  static inline bool isSteerPressed = false;
  static inline float steeringTemp = 0;
  static inline float timeSteer = 0;
  static inline float timeNoSteer = 0;
  static inline bool isTurnFast = false;

  float sensitivity = 6;
  float sensitivity2 = 4;
  float tiltSensitivity = 5;
  bool canControll = false;
  ControllMode driveType = ControllMode::Button;
  engine::Ref<BikeController> bikeController;
  // The pedal buttons' pictures, dimmed while pressed.
  engine::Ref<engine::Graphic> imgGas;
  engine::Ref<engine::Graphic> imgBrake;

  void Refs(engine::RefVisitor& visit) override;
  void Update() override;

  void GasPressed(bool pressed);
  void BrakePressed(bool pressed);
  void SteerLeftPressed(bool pressed);
  void SteerRightPressed(bool pressed);
  void HornPressed(bool pressed);
  void FrontLiftPressed(bool pressed);

  void SetControllActive(bool active);
  void ReleaseAll();
  void SetDriveType(ControllMode mode) { driveType = mode; }
  // Either steering button is held.
  bool IsSteer() const { return isSteerLeftPressed || isSteerRightPressed; }

 private:
  void ReadKeyboard();
  void ReadNitroKey();
  void UpdateSteeringTarget(float dt);
  void UpdateSteerTimers(float dt);
  static void SetAlpha(const engine::Ref<engine::Graphic>& image, float alpha);
};
