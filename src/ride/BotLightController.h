#pragma once
#include "engine/core/Component.h"

enum class BotLightMode { day = 0, night = 1 };

// A traffic car's indicators, brake light, front light and hazard lights. Blinking lights toggle
// every `duration` seconds of physics steps.
class BotLightController : public engine::ComponentOf<BotLightController> {
 public:
  engine::Ref<engine::GameObject> Left, Right, Brake, Front, FrontFake;
  BotLightMode mode = BotLightMode::day;
  float brightnessBrake = 0.7f;
  float brightnessNoBrake = 0.35f;
  // Brightness of the two brake flares (night only).
  float flareBrightness = 0;
  bool isRightTurn = false;
  bool isLeftTurn = false;
  bool isWarning = false;
  bool isFrontAlert = false;
  float duration = 0.35f;
  float curTime = 0;
  bool playSound = false;

  void Start() override { ResetLight(); }
  void FixedUpdate() override;
  void Refs(engine::RefVisitor& visit) override;

  void BrakeLightOn();
  void BrakeLightOff();
  void OffAllLight();
  void SetUpLight();
  void ResetLight();
  // Indicator on for a lane change: the other one goes off unless the hazard lights blink.
  void StartLeftLight();
  void StartRightLight();
  // Lane change over: indicators off unless the hazard lights blink.
  void StopTurnLight();
  void StartWarningLight();
  void StopFrontLight() { isFrontAlert = false; }
  void StartFrontLight() { isFrontAlert = true; }
  // Both indicators and the front light blink.
  void StartAllLight();
  // Nothing blinks any more.
  void StopAllLight();

 private:
  static void Show(const engine::Ref<engine::GameObject>& light, bool on);
  static void Toggle(const engine::Ref<engine::GameObject>& light);
};
