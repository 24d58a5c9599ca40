/*
 * Starts the snow on a winter map and stops it on others; without a snow system it does nothing.
 */
#include "ride/WeatherController.h"

#include "engine/render/ParticleSystem.h"

void WeatherController::SetWeather(MAP_TYPE map) {
  engine::ParticleSystem* snow = parSnow.Get();
  if (!snow) return;
  if (map == MAP_TYPE::WINTER) {
    snow->Play();
  } else {
    snow->Stop();
  }
}
