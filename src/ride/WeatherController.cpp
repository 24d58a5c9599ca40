#include "ride/WeatherController.h"

#include "ride/ParticleEffect.h"

void WeatherController::SetWeather(MAP_TYPE map) {
  ParticleEffect* snow = parSnow.Get();
  if (!snow) return;
  if (map == MAP_TYPE::WINTER) {
    snow->Play();
  } else {
    snow->Stop();
  }
}
