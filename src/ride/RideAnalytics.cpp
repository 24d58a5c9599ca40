/*
 * Collects the mode, bike and campaign names from the player's data, turns the level's ID and play
 * index into text and passes the event to the analytics service. The names fall back to fixed
 * words when their data is absent, so a missing model does not hold an event back. The start,
 * success and fail events take their level from the caller. Button events take it from the
 * calculator and are dropped when it holds none.
 */
#include "ride/RideAnalytics.h"

#include <charconv>

#include "core/data/DataManager.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/services/RideServices.h"

using Orvane::DataManager;

namespace {

// Ride time so far, or 0 without a calculator.
float PlayTime() {
  IngameCalculator* calculator = IngameCalculator::Instance();
  return calculator ? calculator->timePlayed : 0;
}

}  // namespace

std::string RideAnalytics::ModeName() {
  DataManager* data = DataManager::Instance();
  Orvane::ModeModel* mode = data ? data->CurrentModeModel() : nullptr;
  return mode ? mode->Name : "Unknown";
}

std::string RideAnalytics::CarName() {
  DataManager* data = DataManager::Instance();
  Orvane::BikeModel* bike = data ? data->CurrentBike() : nullptr;
  return bike ? bike->Name : "Unknown";
}

std::string RideAnalytics::CampaignName() {
  DataManager* data = DataManager::Instance();
  Orvane::CampaignModel* campaign = data ? data->CurrentCampaign() : nullptr;
  return campaign ? std::string(EnumName(campaign->Mode)) : "None";
}

// The result is built from the pointer to_chars returns, because to_chars writes no terminating
// zero. With no format given it picks the shorter notation, so 100000 becomes "1e+05", which a
// reader of these events must accept.
std::string RideAnalytics::SecondsText(float seconds) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
  return std::string(buffer, result.ptr);
}

void RideAnalytics::LevelStart(const Orvane::LevelModel& level) {
  // Only career and time trial levels report the campaign. Other modes send "other", which differs
  // from the "None" that CampaignName gives when no campaign is current.
  bool mission = level.Mode == MODE_TYPE::CAREER || level.Mode == MODE_TYPE::TIME_TRIAL;
  RideServices::Current().analytics->LevelStart(ModeName(), std::to_string(level.ID), CarName(),
                                                std::to_string(level.PlayIndex), mission ? CampaignName() : "other");
}

// Unlike the fail event, this one passes the time on as a number and takes the campaign from the
// caller instead of looking it up.
void RideAnalytics::LevelSuccess(const Orvane::LevelModel& level, float playTime, const std::string& campaign) {
  RideServices::Current().analytics->LevelSuccess(ModeName(), std::to_string(level.ID), CarName(),
                                                  std::to_string(level.PlayIndex), playTime, campaign);
}

void RideAnalytics::LevelFail(const Orvane::LevelModel& level, float playTime) {
  RideServices::Current().analytics->LevelFail(ModeName(), std::to_string(level.ID), CarName(),
                                               std::to_string(level.PlayIndex), SecondsText(playTime), CampaignName());
}

void RideAnalytics::ButtonEvent(Button button) {
  IngameCalculator* calculator = IngameCalculator::Instance();
  const Orvane::LevelModel* level = calculator ? calculator->LevelCal : nullptr;
  if (!level) return;
  IRideAnalytics& analytics = *RideServices::Current().analytics;
  std::string mode = ModeName(), id = std::to_string(level->ID), car = CarName();
  std::string index = std::to_string(level->PlayIndex), campaign = CampaignName();
  // Restart, revive and quit interrupt a ride and so carry the time played; replay and next are
  // sent without it.
  switch (button) {
    case Button::Restart: analytics.LevelRestart(mode, id, car, index, SecondsText(PlayTime()), campaign); break;
    case Button::Revive: analytics.LevelRevive(mode, id, car, index, SecondsText(PlayTime()), campaign); break;
    case Button::Replay: analytics.LevelReplay(mode, id, car, index, campaign); break;
    case Button::Next: analytics.LevelNext(mode, id, car, index, campaign); break;
    case Button::Quit:
      analytics.LevelQuit(mode, id, car, index, SecondsText(PlayTime()), campaign);
      break;
  }
}
