/*
 * Runs the timed first-run screen that derived screens build on. ShowStart resets the state and
 * puts up an ad, Update counts up to the auto-close time, and OnChoice stops or restarts that
 * count and schedules btnDone. The timeout leads to LoadGame, as a derived screen's confirm button
 * can, and LoadGame starts level 1 once its lookups succeed.
 */
#include "screens/UISplash.h"

#include <cmath>
#include <string>

#include "core/nav/Navigation.h"
#include "core/data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

namespace {

constexpr float kDefaultTimeAutoClose = 15;
constexpr float kDefaultTimeDelayDone = 5;

}  // namespace

float UISplash::TimeAutoClose() {
  DataManager* manager = data();
  return manager ? manager->playerModel().remoteConfig.TimeAutoCloseAge : kDefaultTimeAutoClose;
}

float UISplash::TimeDelayDone() {
  DataManager* manager = data();
  return manager ? manager->playerModel().remoteConfig.TimeShowCloseAge : kDefaultTimeDelayDone;
}

bool UISplash::UseMrecLanguage() {
  Navigation* route = Navigation::Current();
  return route ? route->UsesMrecLanguage() : true;
}

void UISplash::ShowStart() {
  PopupBase::ShowStart();
  waitClose = true;
  currentTime = 0;
  isSelected = false;
  if (btnDone) btnDone->SetActive(false);
  AdsController* ads = AdsController::Instance();
  if (!ads) return;
  if (UseMrecLanguage()) {
    ads->ShowMrec(MrecName::Mrec_Open);
  } else if (nativeAds) {
    ads->SetNativeAds(NativeName::Native_Language, nativeAds.Get());
  }
}

void UISplash::HideStart() {
  PopupBase::HideStart();
  AdsController* ads = AdsController::Instance();
  if (ads && UseMrecLanguage()) ads->HideMrec(MrecName::Mrec_Open);
}

void UISplash::OnDisable() {
  PopupBase::OnDisable();
  // Drops a pending ShowDoneLater, so btnDone does not appear on a screen that has been closed.
  StopAllRoutines();
}

// currentTime counts up and the label shows what is left, rounded down: with a limit of 15, a time
// of 14.2 gives "0s". After a choice the count freezes unless ForceAutoClose is set.
void UISplash::Update() {
  const float timeAutoClose = TimeAutoClose();
  if (currentTime <= timeAutoClose) {
    if (txtAutoClose) {
      const int secondsLeft = static_cast<int>(std::floor(timeAutoClose - currentTime));
      txtAutoClose->text = "Auto close and show later in " + std::to_string(secondsLeft) + "s";
    }
    if (!isSelected || ForceAutoClose) currentTime += engine::Time::deltaTime();
  } else if (waitClose) {
    // Cleared first, so the timeout fires once per showing and not again on each later frame.
    waitClose = false;
    FirebaseLogger::RegularEvent("On_wait_over_time");
    LoadGame();
  }
}

void UISplash::OnChoice() {
  // Tested before isSelected is set, so only the first choice starts the delay and later ones do
  // not postpone the button.
  if (!isSelected) StartRoutine(ShowDoneLater());
  isSelected = true;
  if (ForceAutoClose) {
    currentTime = 0;
  } else if (engine::GameObject* countdown = CountdownObject()) {
    countdown->SetActive(false);
  }
}

engine::GameObject* UISplash::CountdownObject() const { return txtAutoClose ? txtAutoClose->gameObject() : nullptr; }

engine::Routine UISplash::ShowDoneLater() {
  co_await engine::WaitForSeconds{TimeDelayDone()};
  if (btnDone) btnDone->SetActive(true);
}

void UISplash::LoadGame() {
  Navigation* route = Navigation::Current();
  if (!route) {
    engine::Log::Error("RouteController.Instance is NULL!");
    return;
  }
  DataManager* manager = data();
  if (!manager) {
    engine::Log::Error("DataManager.Instance is NULL!");
    return;
  }
  CampaignModel* campaign = manager->CurrentCampaign();
  if (!campaign) {
    engine::Log::Error("CurrentCampaign is NULL!");
    return;
  }
  LevelModel* firstLevel = campaign->GetLevel(1);
  if (!firstLevel) {
    engine::Log::Error("Level 1 data is NULL!");
    return;
  }
  // Checked after the lookups, so a call that failed can be tried again, while a second call after
  // a success does not start the level twice.
  if (loadingGame) return;
  loadingGame = true;
  if (AdsController* ads = AdsController::Instance()) ads->gameLoaded = true;
  route->StartLevel(firstLevel);
  route->ShowNativeDefault();
}

}  // namespace Orvane
