#include "ride/services/RideServices.h"

#include "engine/core/Engine.h"
#include "ride/services/InstantCountdownHud.h"
#include "ride/services/QuietRideServices.h"

RideServices::RideServices(engine::Engine& /*engine*/)
    : instantHud_(std::make_unique<InstantCountdownHud>()), quiet_(std::make_unique<QuietRideServices>()) {
  hud = instantHud_.get();
  screens = quiet_.get();
  adGate = quiet_.get();
  analytics = quiet_.get();
  sound = quiet_.get();
}

RideServices::~RideServices() = default;

RideServices& RideServices::Current() { return engine::Engine::Current().Get<RideServices>(); }
