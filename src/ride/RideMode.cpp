/*
 * Answers questions about the mode from two sources: the player's data for the chosen mode, and
 * the calculator's level for the one being ridden. Each answer has a neutral fallback when its
 * source is absent.
 */
#include "ride/RideMode.h"

#include "core/data/DataManager.h"
#include "core/data/LevelModel.h"
#include "engine/math/Mathf.h"
#include "ride/progression/IngameCalculator.h"

namespace {

int CurrentMode() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  return data ? data->CurrentMode() : 0;
}

const Orvane::ModeModel* CurrentModeModel() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  return data ? data->CurrentModeModel() : nullptr;
}

bool InRelax() { return CurrentMode() == static_cast<int>(MODE_TYPE::RELAX); }

}  // namespace

bool RideMode::IsTimeTrial() { return CurrentMode() == static_cast<int>(MODE_TYPE::TIME_TRIAL); }

MODE_TYPE RideMode::RideModeOfCalculator() {
  IngameCalculator* calculator = IngameCalculator::Instance();
  return calculator && calculator->LevelCal ? calculator->LevelCal->Mode : MODE_TYPE::NONE;
}

// All conditions must hold together: the level is a career one with an ID below 4, and the
// player's current campaign is LIBERTY.
bool RideMode::FreeReviveOnCrash() {
  IngameCalculator* calculator = IngameCalculator::Instance();
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  if (!calculator || !calculator->LevelCal || !data) return false;
  const Orvane::CampaignModel* campaign = data->CurrentCampaign();
  return calculator->LevelCal->Mode == MODE_TYPE::CAREER && campaign &&
         campaign->Mode == CAMPAIGN_MODE_TYPE::LIBERTY && calculator->LevelCal->ID < 4;
}

bool RideMode::IsRelaxWithoutTraffic() {
  const Orvane::ModeModel* mode = CurrentModeModel();
  return InRelax() && mode && mode->trafficDensity == 0;
}

float RideMode::RelaxSpawnDelay() {
  const Orvane::ModeModel* mode = CurrentModeModel();
  if (!InRelax() || !mode) return 0;
  // The delay falls as the density rises: 0 gives 5 seconds, 100 or more gives -2. A negative
  // result shortens the spawn interval, so callers must not assume it is at least 0.
  return 5 - 7 * engine::Mathf::Clamp01(mode->trafficDensity / 100);
}
