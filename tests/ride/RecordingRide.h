#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ride/services/IAdGate.h"
#include "ride/services/IRideAnalytics.h"
#include "ride/services/IRideHud.h"
#include "ride/services/IRideScreens.h"
#include "ride/services/IRideSound.h"

// Stands in for the ride's screens, ad gate, analytics and sound and writes down every call, as
// "name" or "name:argument". The HUD's count-downs end at once (the first of a ride hands the
// controls over and starts the scoring, a later one resumes the ride); the gate runs its action at
// once unless holdGate is set, when it keeps it in heldGateAction.
class RecordingRide : public IRideHud, public IRideScreens, public IAdGate, public IRideAnalytics, public IRideSound {
 public:
  std::vector<std::string> calls;
  bool interCrash = false;
  bool holdGate = false;
  std::function<void()> heldGateAction;

  int Count(const std::string& call) const;
  bool Has(const std::string& call) const { return Count(call) > 0; }
  void Install();

  void SetBike(BikeController*) override {}
  void Show() override { isOutChallenge_ = false; }
  void StartIngameAnim() override { CountDownDone(); }
  void OnBreak(bool isBrake) override;
  void ShowIngameAnim(bool play) override;
  void AnimResume() override;
  void ShowWin() override;
  void SetTxtComplete(bool passed) override;
  void HideBtnPause() override;
  void CountDownLift() override;
  void RefillLift() override;

  void ShowMissionResult(bool isWin) override;
  void ShowRideResult() override;
  void ShowCrashReviveOffer() override;
  void RaceAgainFromTheme() override;
  void Toast(const std::string& message, float seconds) override;

  void ShowInter(const std::string& placement, std::function<void()> onSuccess, bool isShow) override;
  bool IsInterCrash() const override { return interCrash; }

  void LevelStart(const std::string& modeId, const std::string& levelId, const std::string& carId,
                  const std::string& playIndex, const std::string& campaign) override;
  void LevelSuccess(const std::string& modeId, const std::string& levelId, const std::string& carId,
                    const std::string& playIndex, float playDuration, const std::string& campaign) override;
  void LevelFail(const std::string& modeId, const std::string& levelId, const std::string& carId,
                 const std::string& playIndex, const std::string& playDuration, const std::string& campaign) override;
  void LevelRestart(const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&, const std::string&) override;
  void LevelRevive(const std::string&, const std::string&, const std::string&, const std::string&,
                   const std::string&, const std::string&) override;
  void LevelReplay(const std::string&, const std::string&, const std::string&, const std::string&,
                   const std::string&) override;
  void LevelQuit(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override;
  void LevelNext(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override;

  void PlaySound(Sound sound) override;

 private:
  void CountDownDone();

  bool isOutChallenge_ = false;
};
