#include "ride/BikeSound.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "ride/BikeController.h"

void BikeSound::Update() {
  BikeController* bike = bikeController.Get();
  if (!bike) return;
  float target = 0.7f + bike->currentRPM * 0.0001f;
  float step = engine::Mathf::Clamp01(10 * engine::Time::deltaTime());
  carEnginePitch = (carEnginePitch + (target - carEnginePitch) * step) * engine::Time::timeScale();
}
