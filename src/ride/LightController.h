#pragma once
#include "engine/core/Component.h"

// The bike's headlight: switched on for night rides, full beam while the horn sounds.
class LightController : public engine::ComponentOf<LightController> {
 public:
  engine::Ref<engine::GameObject> headLight;
  float angleHead = 81;
  float rangeHead = 85;
  float intensityHead = 15;
  float angleNormal = 71;
  float rangeNormal = 50;
  float intensityNormal = 10;

  void Refs(engine::RefVisitor& visit) override { visit(headLight); }

  void ActiveHeadLight(bool on);
  void OnHeadLight();
  void OnNormalLight();

 private:
  void SetBeam(float angle, float range, float intensity);
};
