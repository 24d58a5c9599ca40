/*
 * Every frame, held keys, touch flags and device tilt become one smoothed steering value. Touch
 * handlers and ReadKeyboard write the same static flags, UpdateSteeringTarget moves steeringTemp
 * towards what they ask for, and steeringAngle then eases after steeringTemp. Update does nothing
 * while canControll is false, so whatever was pressed stays as it was until ReleaseAll clears it.
 */
#include "ride/InputController.h"

#include <cmath>

#include "core/data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "ride/BikeController.h"
#include "ride/HandAnimController.h"
#include "ride/LightController.h"
#include "ride/RideExtras.h"
#include "ride/StateBike.h"
#include "ride/services/RideServices.h"

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::MoveTowards;

void InputController::Refs(engine::RefVisitor& visit) {
  visit(bikeController);
  visit(imgGas);
  visit(imgBrake);
}

void InputController::SetAlpha(const engine::Ref<engine::Graphic>& image, float alpha) {
  if (engine::Graphic* graphic = image.Get()) graphic->color.a = alpha;
}

void InputController::GasPressed(bool pressed) {
  // A press while control is off is stored as a release, so the picture and the hands follow the
  // accepted state, not the finger.
  isGasPressed = pressed && canControll;
  SetAlpha(imgGas, isGasPressed ? 0.8f : 1.0f);
  HandAnimController* hands = HandAnimController::Instance();
  if (!hands) return;
  if (isGasPressed) {
    hands->GasPress();
  } else {
    hands->GasRelease();
  }
}

void InputController::BrakePressed(bool pressed) {
  isBrakePressed = pressed && canControll;
  SetAlpha(imgBrake, isBrakePressed ? 0.5f : 1.0f);
  HandAnimController* hands = HandAnimController::Instance();
  if (!hands) return;
  if (isBrakePressed) {
    hands->BrakePress();
  } else {
    hands->BrakeRelease();
  }
}

void InputController::SteerLeftPressed(bool pressed) { isSteerLeftPressed = pressed; }

void InputController::SteerRightPressed(bool pressed) { isSteerRightPressed = pressed; }

void InputController::HornPressed(bool pressed) {
  BikeController* bike = bikeController.Get();
  if (pressed) {
    if (bike) bike->LaneAsk();
    if (bike && bike->lightController) bike->lightController->OnHeadLight();
    RideServices::Current().sound->PlaySound(Sound::BikeHorn);
  } else if (bike && bike->lightController) {
    bike->lightController->OnNormalLight();
  }
}

void InputController::FrontLiftPressed(bool pressed) {
  BikeController* bike = bikeController.Get();
  if (!bike) return;
  if (pressed) {
    bike->FrontLift();
  } else {
    bike->FrontLiftDown();
  }
}

void InputController::SetControllActive(bool active) {
  // Switching off leaves pressed flags and steering untouched; ReleaseAll clears those. Switching
  // on reads the settings again, so a changed drive type takes effect here.
  canControll = active;
  if (!active) return;
  if (Orvane::DataManager* data = Orvane::DataManager::Instance()) {
    driveType = data->playerModel().driveType;
    // The settings' tilt sensitivity (4 to 6; 0 in a record that never set it).
    if (data->playerModel().sensitivity > 0) tiltSensitivity = data->playerModel().sensitivity;
  }
}

void InputController::ReleaseAll() {
  isSteerLeftPressed = false;
  isSteerRightPressed = false;
  // The pedals go through their handlers because clearing the flags alone would leave the pictures
  // dimmed and the hands on the levers.
  GasPressed(false);
  BrakePressed(false);
  HornPressed(false);
  if (BikeController* bike = bikeController.Get()) bike->FrontLiftDown();
  // Both values are zeroed: a leftover steeringTemp would pull steeringAngle away from the centre
  // again on the next Update.
  steeringAngle = 0;
  steeringTemp = 0;
  StateBike::isNitroDown = false;
  StateBike::isNitroActive = false;
}

// With the nitro switched on, N held is the nitro button: full throttle, four times the pull.
void InputController::ReadNitroKey() {
  if (!RideExtras::Current().nitro) return;
  bool held = engine::Engine::Current().input().GetKey("N");
  StateBike::isNitroDown = held;
  StateBike::isNitroActive = held;
}

void InputController::Update() {
  if (!canControll) return;
  float dt = engine::Time::deltaTime();
  ReadKeyboard();
  ReadNitroKey();
  UpdateSteeringTarget(dt);
  // With sensitivity 6 and a frame of 0.02 s the factor is 0.12, so a gap of 0.5 shrinks by 0.06.
  // Clamp01 stops a long frame from overshooting: 0.25 s would give 1.5, and lands exactly on the
  // target instead.
  steeringAngle += (steeringTemp - steeringAngle) * Clamp01(sensitivity * dt);
  UpdateSteerTimers(dt);
}

// A held key holds its pedal or button, also after the ride let go of them (a count-down, a crash, a
// revive); releasing the key lets go. Touch presses are left alone while no key is held.
void InputController::ReadKeyboard() {
  const engine::Input& keys = engine::Engine::Current().input();
  // The flag check keeps the hand animation from being triggered again on every frame of a held
  // key.
  if (keys.GetKey("W") && !isGasPressed) GasPressed(true);
  if (keys.GetKeyUp("W")) GasPressed(false);
  if (keys.GetKey("S") && !isBrakePressed) BrakePressed(true);
  if (keys.GetKeyUp("S")) BrakePressed(false);
  if (keys.GetKey("A")) isSteerLeftPressed = true;
  if (keys.GetKeyUp("A")) isSteerLeftPressed = false;
  if (keys.GetKey("D")) isSteerRightPressed = true;
  if (keys.GetKeyUp("D")) isSteerRightPressed = false;
  // Wheelie and horn act on the key's edges only; on a held key the horn would ask for the lane
  // and play its sound every frame.
  if (keys.GetKeyDown("B")) FrontLiftPressed(true);
  if (keys.GetKeyUp("B")) FrontLiftPressed(false);
  if (keys.GetKeyDown("V")) HornPressed(true);
  if (keys.GetKeyUp("V")) HornPressed(false);
}

void InputController::UpdateSteeringTarget(float dt) {
  switch (driveType) {
    case ControllMode::Button: {
      // Left wins when both sides are held.
      float target = isSteerLeftPressed ? -1.0f : isSteerRightPressed ? 1.0f : 0.0f;
      bool held = isSteerLeftPressed || isSteerRightPressed;
      // At the default 6 and 4, steering builds up at 4.2 per second (centre to full in about 0.24
      // s) and returns at 2.8 per second (about 0.36 s).
      float step = (held ? sensitivity : sensitivity2) * dt * 0.7f;
      steeringTemp = MoveTowards(steeringTemp, target, step);
      break;
    }
    case ControllMode::Tilt: {
      float tilt = engine::Engine::Current().input().Acceleration().x;
      // At a sensitivity of 5, a tilt of 0.1 gives half steering and 0.2 or more gives full.
      float target = Clamp(tilt * tiltSensitivity, -1.0f, 1.0f);
      steeringTemp = MoveTowards(steeringTemp, target, sensitivity * dt * 7);
      break;
    }
    default:
      break;
  }
}

void InputController::UpdateSteerTimers(float dt) {
  if (isSteerLeftPressed || isSteerRightPressed) {
    timeSteer += dt;
    timeNoSteer = 0;
    isSteerPressed = true;
  } else {
    timeSteer = 0;
    timeNoSteer += dt;
    // The quarter second of grace keeps isSteerPressed true through a short gap, such as changing
    // from left to right. isTurnFast has no such grace and drops on the first frame without a
    // press.
    if (timeNoSteer > 0.25f) isSteerPressed = false;
  }
  isTurnFast = timeSteer > 0.2f;
}
