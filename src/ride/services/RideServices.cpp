#include "ride/services/RideServices.h"

#include "engine/core/Engine.h"
#include "ride/services/InstantCountdownHud.h"
#include "ride/services/QuietRideServices.h"
#include "ride/services/SoundControllerRideSound.h"

RideServices::RideServices(engine::Engine& /*engine*/)
    : instantHud_(std::make_unique<InstantCountdownHud>()),
      quiet_(std::make_unique<QuietRideServices>()),
      soundController_(std::make_unique<SoundControllerRideSound>()) {
  hud = instantHud_.get();
  screens = quiet_.get();
  adGate = quiet_.get();
  analytics = quiet_.get();
  sound = soundController_.get();
}

RideServices::~RideServices() = default;

RideServices& RideServices::Current() { return engine::Engine::Current().Get<RideServices>(); }
