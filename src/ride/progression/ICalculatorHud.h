#pragma once

// The in-ride screens as the calculator drives them: indicators, pop-ups, the mission effect and
// the time-out revive offer.
class ICalculatorHud {
 public:
  virtual ~ICalculatorHud() = default;
  virtual void UpdateNeedle(float speed) = 0;
  virtual void ShowHighSpeed(bool show) = 0;
  virtual void ShowOppoLane(bool show) = 0;
  virtual void ShowCombo(bool show) = 0;
  virtual void SetBoostScore(int lv) = 0;
  virtual void CountDownCombo() = 0;
  virtual void SpawnScoreUI(int dirIndex, int score) = 0;
  virtual void SpawnTimeUI(int dirIndex, float time) = 0;
  virtual void SpawnTextUI(int dirIndex) = 0;
  virtual void ParticleCompleteMission() = 0;
  // Pauses nothing itself: shows the second-chance offer with the time-out reason.
  virtual void ShowTimeOutOffer() = 0;
};
