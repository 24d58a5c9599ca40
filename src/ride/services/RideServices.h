#pragma once
#include <memory>

#include "ride/services/IAdGate.h"
#include "ride/services/IRideAnalytics.h"
#include "ride/services/IRideHud.h"
#include "ride/services/IRideRemoteValues.h"
#include "ride/services/IRideScreens.h"
#include "ride/services/IRideSound.h"

namespace engine {
class Engine;
}

// The screens, ads, analytics and sound a ride talks to, one set per engine
// (Engine::Get<RideServices>()). Sounds go to the game's sound controller and interstitials through
// the game's LoadingInter. Until the game installs its own (the main scene does), a ride shows
// nothing (so its count-down never ends) and analytics are silent.
class RideServices {
 public:
  explicit RideServices(engine::Engine& engine);
  ~RideServices();

  static RideServices& Current();

  // Put the game's HUD, screens and remote values in place, for the life of these services.
  void UseHud(std::unique_ptr<IRideHud> gameHud);
  void UseScreens(std::unique_ptr<IRideScreens> gameScreens);
  void UseRemoteValues(std::unique_ptr<IRideRemoteValues> gameRemote);
  // Puts the game's analytics in place of the stand-in.
  void UseAnalytics(std::unique_ptr<IRideAnalytics> gameAnalytics);

  IRideHud* hud;
  IRideScreens* screens;
  IAdGate* adGate;
  IRideAnalytics* analytics;
  IRideSound* sound;
  IRideRemoteValues* remote;

 private:
  std::unique_ptr<IRideHud> noHud_;
  std::unique_ptr<IRideScreens> noScreens_;
  std::unique_ptr<IRideHud> gameHud_;
  std::unique_ptr<IRideScreens> gameScreens_;
  std::unique_ptr<IRideRemoteValues> gameRemote_;
  std::unique_ptr<IRideAnalytics> gameAnalytics_;
  std::unique_ptr<class QuietRideServices> quiet_;
  std::unique_ptr<IAdGate> loadingInterGate_;
  std::unique_ptr<IRideSound> soundController_;
};
