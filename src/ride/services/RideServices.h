#pragma once
#include <memory>

#include "ride/services/IAdGate.h"
#include "ride/services/IRideAnalytics.h"
#include "ride/services/IRideHud.h"
#include "ride/services/IRideScreens.h"
#include "ride/services/IRideSound.h"

namespace engine {
class Engine;
}

// The screens, ads, analytics and sound a ride talks to, one set per engine
// (Engine::Get<RideServices>()). Sounds go to the game's sound controller. Until the real screens,
// gate and analytics register themselves, quiet stand-ins serve: the gate runs its action at once,
// the HUD's count-downs end at once, the rest do nothing.
class RideServices {
 public:
  explicit RideServices(engine::Engine& engine);
  ~RideServices();

  static RideServices& Current();

  IRideHud* hud;
  IRideScreens* screens;
  IAdGate* adGate;
  IRideAnalytics* analytics;
  IRideSound* sound;

 private:
  std::unique_ptr<IRideHud> instantHud_;
  std::unique_ptr<class QuietRideServices> quiet_;
  std::unique_ptr<IRideSound> soundController_;
};
