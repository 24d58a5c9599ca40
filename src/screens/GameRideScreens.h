#pragma once
#include "ride/services/IRideScreens.h"

namespace Orvane {

// The screens that close or continue a ride: the result screens, the second-chance offer and the
// toast.
class GameRideScreens : public IRideScreens {
 public:
  void ShowMissionResult(bool isWin) override;
  void ShowRideResult() override;
  void ShowCrashReviveOffer() override;
  // The theme selection's race action; logged and skipped while there is no theme selection.
  void RaceAgainFromTheme() override;
  void Toast(const std::string& message, float seconds) override;
};

}  // namespace Orvane
