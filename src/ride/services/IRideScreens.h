#pragma once
#include <string>

// The screens that close or continue a ride, and the toast.
class IRideScreens {
 public:
  virtual ~IRideScreens() = default;
  // The result of a career or time-trial ride, won or lost, with every other screen hidden.
  virtual void ShowMissionResult(bool isWin) = 0;
  // The result of an endless, relax or free ride, with every other screen hidden.
  virtual void ShowRideResult() = 0;
  // The second-chance offer after a crash, shown over the ride.
  virtual void ShowCrashReviveOffer() = 0;
  // Rides the chosen road again through the theme selection's race action.
  virtual void RaceAgainFromTheme() = 0;
  // A short message on the screens' toast.
  virtual void Toast(const std::string& message, float seconds) = 0;
};
