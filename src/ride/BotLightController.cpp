/*
 * Turns a car's lamps on and off from a few flags: callers set the flags, and FixedUpdate toggles
 * the flagged lamps on one shared timer. Clearing a flag only stops the toggling, so a method that
 * ends a blink also has to hide the lamp, which may be lit at that moment. isWarning guards the
 * hazard lights against the lane change methods.
 */
#include "ride/BotLightController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ride/services/RideServices.h"

void BotLightController::Refs(engine::RefVisitor& visit) {
  visit(Left);
  visit(Right);
  visit(Brake);
  visit(Front);
  visit(FrontFake);
}

void BotLightController::Show(const engine::Ref<engine::GameObject>& light, bool on) {
  if (engine::GameObject* object = light.Get()) object->SetActive(on);
}

void BotLightController::Toggle(const engine::Ref<engine::GameObject>& light) {
  if (engine::GameObject* object = light.Get()) object->SetActive(!object->activeSelf());
}

void BotLightController::FixedUpdate() {
  curTime += engine::Time::deltaTime();
  if (curTime < duration) return;
  curTime = 0;
  if (isLeftTurn) Toggle(Left);
  if (isRightTurn) Toggle(Right);
  if (isFrontAlert) {
    Toggle(Front);
    // The horn sounds once, at the first flash; playSound stays set until ResetLight.
    if (!playSound) {
      playSound = true;
      RideServices::Current().sound->PlaySound(Sound::HornBOT);
    }
  }
}

void BotLightController::BrakeLightOn() {
  Show(Brake, true);
  if (mode == BotLightMode::night) flareBrightness = brightnessBrake;
}

void BotLightController::BrakeLightOff() {
  if (mode == BotLightMode::day) {
    Show(Brake, false);
    return;
  }
  // At night the brake lamp stays lit and only its flare drops, here from 0.7 to 0.35.
  Show(Brake, true);
  Show(FrontFake, true);
  flareBrightness = brightnessNoBrake;
}

void BotLightController::OffAllLight() {
  Show(Left, false);
  Show(Right, false);
  // A full timer makes the next indicator light up on the next physics step instead of after 0.35
  // s. Only the indicators are hidden here; the front and brake lamps are left alone.
  curTime = duration;
}

void BotLightController::SetUpLight() { Show(FrontFake, mode == BotLightMode::night); }

void BotLightController::ResetLight() {
  isRightTurn = false;
  isLeftTurn = false;
  isWarning = false;
  isFrontAlert = false;
  playSound = false;
  Show(Brake, false);
  Show(Front, false);
  // This comes after the brake lamp was hidden, as in night mode it lights the lamp again at the
  // lower brightness.
  BrakeLightOff();
  OffAllLight();
  SetUpLight();
}

void BotLightController::StartLeftLight() {
  if (!isWarning) {
    isRightTurn = false;
    // The right lamp may be in its lit half and would stay lit once its flag is off.
    Show(Right, false);
  }
  isLeftTurn = true;
}

void BotLightController::StartRightLight() {
  if (!isWarning) {
    isLeftTurn = false;
    Show(Left, false);
  }
  isRightTurn = true;
}

void BotLightController::StopTurnLight() {
  if (isWarning) return;
  isLeftTurn = false;
  isRightTurn = false;
  OffAllLight();
}

void BotLightController::StartWarningLight() {
  isWarning = true;
  isLeftTurn = true;
  isRightTurn = true;
}

void BotLightController::StartAllLight() {
  isLeftTurn = true;
  isRightTurn = true;
  isFrontAlert = true;
}

void BotLightController::StopAllLight() {
  isLeftTurn = false;
  isRightTurn = false;
  isWarning = false;
  isFrontAlert = false;
  Show(Front, false);
  OffAllLight();
}
