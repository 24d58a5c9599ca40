/*
 * Switches the headlight object on or off and sets its lamp to one of two beams, wide and bright
 * for the horn or normal after it.
 */
#include "ride/LightController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

void LightController::ActiveHeadLight(bool on) {
  engine::GameObject* light = headLight.Get();
  if (!light) return;
  light->SetActive(on);
  if (auto* lamp = light->GetComponent<engine::Light>()) lamp->type = engine::LightType::Spot;
}

void LightController::OnHeadLight() { SetBeam(angleHead, rangeHead, intensityHead); }

void LightController::OnNormalLight() { SetBeam(angleNormal, rangeNormal, intensityNormal); }

// Changes the beam only, never the object's active state, so sounding the horn does not switch on
// a headlight that is off.
void LightController::SetBeam(float angle, float range, float intensity) {
  engine::GameObject* light = headLight.Get();
  auto* lamp = light ? light->GetComponent<engine::Light>() : nullptr;
  if (!lamp) return;
  lamp->spotAngle = angle;
  lamp->range = range;
  lamp->intensity = intensity;
}
