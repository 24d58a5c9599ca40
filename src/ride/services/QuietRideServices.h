#pragma once
#include "ride/services/IAdGate.h"
#include "ride/services/IRideAnalytics.h"
#include "ride/services/IRideScreens.h"

// Stands in for the result screens, the ad gate and analytics until they exist: the gate runs its
// action at once and shows nothing; analytics are silent. With no result screen to choose from, a
// finished ride goes home after a moment; with no revive offer to take, a crash is declined at once.
class QuietRideServices : public IRideScreens, public IAdGate, public IRideAnalytics {
 public:
  static constexpr float kSecondsBeforeHome = 3;

  void ShowMissionResult(bool) override { GoHomeSoon(); }
  void ShowRideResult() override { GoHomeSoon(); }
  void ShowCrashReviveOffer() override;
  void RaceAgainFromTheme() override {}

  void ShowInter(const std::string&, std::function<void()> onSuccess, bool) override {
    if (onSuccess) onSuccess();
  }
  bool IsInterCrash() const override { return false; }

  void LevelStart(const std::string&, const std::string&, const std::string&, const std::string&,
                  const std::string&) override {}
  void LevelSuccess(const std::string&, const std::string&, const std::string&, const std::string&, float,
                    const std::string&) override {}
  void LevelFail(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
  void LevelRestart(const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&, const std::string&) override {}
  void LevelRevive(const std::string&, const std::string&, const std::string&, const std::string&,
                   const std::string&, const std::string&) override {}
  void LevelReplay(const std::string&, const std::string&, const std::string&, const std::string&,
                   const std::string&) override {}
  void LevelNext(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}

 private:
  static void GoHomeSoon();
};
