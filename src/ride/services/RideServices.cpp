/*
 * Builds the set of services a ride calls through raw pointers: a HUD and screens that do nothing,
 * one quiet object behind both analytics and remote values, and the ad gate and sound. Each Use
 * method later points one of them at an object handed in by the game. Callers need to read the
 * public pointers when they use them, since a swap redirects them.
 */
#include "ride/services/RideServices.h"

#include "engine/core/Engine.h"
#include "ride/services/LoadingInterAdGate.h"
#include "ride/services/QuietRideServices.h"
#include "ride/services/SoundControllerRideSound.h"

namespace {

class NoHud : public IRideHud {
 public:
  void SetBike(BikeController*) override {}
  void Show() override {}
  void StartIngameAnim() override {}
  void ShowIngameAnim(bool) override {}
  void OnBreak(bool) override {}
  void AnimResume() override {}
  void ShowWin() override {}
  void SetTxtComplete(bool) override {}
  void HideBtnPause() override {}
  void CountDownLift() override {}
  void RefillLift() override {}
};

class NoScreens : public IRideScreens {
 public:
  void ShowMissionResult(bool) override {}
  void ShowRideResult() override {}
  void ShowCrashReviveOffer() override {}
  void RaceAgainFromTheme() override {}
  void Toast(const std::string&, float) override {}
};

}  // namespace

RideServices::RideServices(engine::Engine& /*engine*/)
    : noHud_(std::make_unique<NoHud>()),
      noScreens_(std::make_unique<NoScreens>()),
      quiet_(std::make_unique<QuietRideServices>()),
      loadingInterGate_(std::make_unique<LoadingInterAdGate>()),
      soundController_(std::make_unique<SoundControllerRideSound>()) {
  hud = noHud_.get();
  screens = noScreens_.get();
  adGate = loadingInterGate_.get();
  analytics = quiet_.get();
  remote = quiet_.get();
  sound = soundController_.get();
}

// Defaulted here because the header only forward-declares QuietRideServices, and unique_ptr needs
// the complete type to delete it.
RideServices::~RideServices() = default;

// The NoHud from the constructor stays owned, so a pointer to it remains valid after the swap. A
// second call destroys the previous game HUD.
void RideServices::UseHud(std::unique_ptr<IRideHud> gameHud) {
  gameHud_ = std::move(gameHud);
  hud = gameHud_.get();
}

void RideServices::UseScreens(std::unique_ptr<IRideScreens> gameScreens) {
  gameScreens_ = std::move(gameScreens);
  screens = gameScreens_.get();
}

void RideServices::UseRemoteValues(std::unique_ptr<IRideRemoteValues> gameRemote) {
  gameRemote_ = std::move(gameRemote);
  remote = gameRemote_.get();
}

void RideServices::UseAnalytics(std::unique_ptr<IRideAnalytics> gameAnalytics) {
  gameAnalytics_ = std::move(gameAnalytics);
  analytics = gameAnalytics_.get();
}

RideServices& RideServices::Current() { return engine::Engine::Current().Get<RideServices>(); }
