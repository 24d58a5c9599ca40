#include "ride/LightController.h"

#include "engine/core/GameObject.h"

void LightController::ActiveHeadLight(bool on) {
  if (engine::GameObject* light = headLight.Get()) light->SetActive(on);
}

void LightController::OnHeadLight() {
  spotAngle = angleHead;
  range = rangeHead;
  intensity = intensityHead;
}

void LightController::OnNormalLight() {
  spotAngle = angleNormal;
  range = rangeNormal;
  intensity = intensityNormal;
}
