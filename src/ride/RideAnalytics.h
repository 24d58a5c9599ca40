#pragma once
#include <string>

#include "core/data/LevelModel.h"

// Fills the level events of a ride with the current mode, bike and campaign names and sends them.
class RideAnalytics {
 public:
  enum class Button { Restart, Revive, Replay, Next, Quit };

  static void LevelStart(const Orvane::LevelModel& level);
  static void LevelSuccess(const Orvane::LevelModel& level, float playTime, const std::string& campaign);
  static void LevelFail(const Orvane::LevelModel& level, float playTime);
  // The restart, revive, replay, next and quit buttons, about the calculator's level.
  static void ButtonEvent(Button button);

  // The current campaign's name ("LIBERTY"...), or "None".
  static std::string CampaignName();
  // Seconds as shortest decimal text ("12.5").
  static std::string SecondsText(float seconds);

 private:
  static std::string ModeName();
  static std::string CarName();
};
