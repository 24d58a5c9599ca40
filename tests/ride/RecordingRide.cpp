/*
 * Keeps an ordered text log of what a ride asks of its HUD, screens, ad gate, analytics and sound,
 * so that a test can check afterwards what happened and how often. Install puts one object behind
 * all five services, and Count, with Has built on it, searches the log. Two paths also act on the
 * ride: AnimResume and StartIngameAnim end in CountDownDone, which drives the LevelController, and
 * ShowInter runs or keeps the action it is given. Show clears the flag that marks the first
 * count-down, so on a reused object it has to come before the next ride's count-down.
 */
#include "RecordingRide.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/services/RideServices.h"

// Compares whole entries, not prefixes: after OnBreak(true), Count("OnBreak:true") is 1 but
// Count("OnBreak") is 0.
int RecordingRide::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// The services are handed this very object, so it has to stay alive for as long as the ride may
// call them.
void RecordingRide::Install() {
  RideServices& services = RideServices::Current();
  services.hud = this;
  services.screens = this;
  services.adGate = this;
  services.analytics = this;
  services.sound = this;
}

void RecordingRide::OnBreak(bool isBrake) { calls.push_back(std::string("OnBreak:") + (isBrake ? "true" : "false")); }
void RecordingRide::ShowIngameAnim(bool play) {
  calls.push_back(std::string("ShowIngameAnim:") + (play ? "true" : "false"));
}
void RecordingRide::AnimResume() {
  // Logged before the count-down ends, so the entry stands ahead of anything the resumed level
  // logs in turn.
  calls.push_back("AnimResume");
  CountDownDone();
}
void RecordingRide::ShowWin() { calls.push_back("ShowWin"); }
void RecordingRide::SetTxtComplete(bool passed) {
  calls.push_back(std::string("SetTxtComplete:") + (passed ? "true" : "false"));
}
void RecordingRide::HideBtnPause() { calls.push_back("HideBtnPause"); }
void RecordingRide::CountDownLift() { calls.push_back("CountDownLift"); }
void RecordingRide::RefillLift() { calls.push_back("RefillLift"); }

void RecordingRide::ShowMissionResult(bool isWin) {
  calls.push_back(std::string("ShowMissionResult:") + (isWin ? "true" : "false"));
}
void RecordingRide::ShowRideResult() { calls.push_back("ShowRideResult"); }
void RecordingRide::ShowCrashReviveOffer() { calls.push_back("ShowCrashReviveOffer"); }
void RecordingRide::RaceAgainFromTheme() { calls.push_back("RaceAgainFromTheme"); }
// The text follows a space here, not a colon, and the duration is dropped: a search needs "Toast "
// plus the exact message.
void RecordingRide::Toast(const std::string& message, float) { calls.push_back("Toast " + message); }

void RecordingRide::ShowInter(const std::string& placement, std::function<void()> onSuccess, bool isShow) {
  calls.push_back("ShowInter:" + placement + (isShow ? ":show" : ":noshow"));
  if (holdGate) {
    // Only the latest action is kept: a second call while the gate is held replaces the first.
    // Nothing here runs it, so the test has to call heldGateAction itself.
    heldGateAction = std::move(onSuccess);
  } else if (onSuccess) {
    // Reached only with a callable action, since calling an empty std::function throws.
    onSuccess();
  }
}

void RecordingRide::LevelStart(const std::string& modeId, const std::string& levelId, const std::string& carId,
                               const std::string& playIndex, const std::string& campaign) {
  calls.push_back("LevelStart:" + modeId + "," + levelId + "," + carId + "," + playIndex + "," + campaign);
}
// The unnamed arguments (car, play index, duration) stay out of the entry, so a test can match it
// without knowing how long the ride took.
void RecordingRide::LevelSuccess(const std::string& modeId, const std::string& levelId, const std::string&,
                                 const std::string&, float, const std::string& campaign) {
  calls.push_back("LevelSuccess:" + modeId + "," + levelId + "," + campaign);
}
void RecordingRide::LevelFail(const std::string& modeId, const std::string& levelId, const std::string&,
                              const std::string&, const std::string&, const std::string& campaign) {
  calls.push_back("LevelFail:" + modeId + "," + levelId + "," + campaign);
}
void RecordingRide::LevelRestart(const std::string&, const std::string&, const std::string&, const std::string&,
                                 const std::string&, const std::string&) {
  calls.push_back("LevelRestart");
}
void RecordingRide::LevelRevive(const std::string&, const std::string&, const std::string&, const std::string&,
                                const std::string&, const std::string&) {
  calls.push_back("LevelRevive");
}
void RecordingRide::LevelReplay(const std::string&, const std::string&, const std::string&, const std::string&,
                                const std::string&) {
  calls.push_back("LevelReplay");
}
void RecordingRide::LevelNext(const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&) {
  calls.push_back("LevelNext");
}

void RecordingRide::LevelQuit(const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string&) {
  calls.push_back("LevelQuit");
}

void RecordingRide::CountDownDone() {
  LevelController* level = LevelController::Instance();
  // Without a level the flag stays unset, so the next count-down still counts as the first.
  if (!level) return;
  if (isOutChallenge_) {
    level->OnResume();
    return;
  }
  isOutChallenge_ = true;
  if (InputController* input = level->input.Get()) input->SetControllActive(true);
  if (IngameCalculator* calculator = level->ingameCal.Get()) calculator->StartCalculate();
}

// The entry holds the enum's number, so a test builds its search text with the same cast.
void RecordingRide::PlaySound(Sound sound) { calls.push_back("PlaySound:" + std::to_string(static_cast<int>(sound))); }
