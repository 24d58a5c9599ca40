/*
 * Keeps a ride's running totals from the bike's state, one physics step at a time. A step smooths
 * the shown speed, derives the high-speed, scoring and wheelie flags from it and the bike, then
 * advances the clocks, lane time, distance and score before testing the medal target. Near misses
 * arrive separately through NearMissAdd, which restarts a timed combo routine. CheckWinLose then
 * reads the remaining time and counts that both paths leave behind. Counting needs a bike and
 * StartCalculate, and ResetCalculator has to come before SetMissionTarget, which adds to the
 * cleared clock.
 */
#include "ride/progression/IngameCalculator.h"

#include <algorithm>

#include "core/data/LevelModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace {
constexpr float kDistanceUnitsPerKm = 1785.0f;
constexpr float kSpeedSmoothTime = 0.2f;
// Lets a smoothed speed just short of the threshold count: with highSpeedConfig at 100, 99.5 is
// already high speed, which is also where SpeedShown starts to read 100.
constexpr float kHighSpeedMargin = 0.5f;
constexpr float kScorePerSpeedSecond = 0.5f;
constexpr float kReviveSeconds = 15.0f;
constexpr float kTrialResultDelay = 1.5f;
}  // namespace

// The dashboard is looked up on the bike's own object, so changing the bike replaces it too;
// without an owner it becomes null and the dashboard updates are skipped.
void IngameCalculator::SetBike(ICalculatorBike* rideBike) {
  bike = rideBike;
  engine::Component* owner = bike.component();
  hud = owner ? owner->GetComponent<ISpeedDashboard>() : nullptr;
}

void IngameCalculator::SetHud(ICalculatorHud* screen) { uiIngame = screen; }

void IngameCalculator::SetRideFlow(ICalculatorRideFlow* flow) { rideFlow = flow; }

// NONE stands for no level, so a CAREER or TIME_TRIAL result guarantees that LevelCal is set.
MODE_TYPE IngameCalculator::Mode() const { return LevelCal ? LevelCal->Mode : MODE_TYPE::NONE; }

bool IngameCalculator::IsMissionMode() const {
  return Mode() == MODE_TYPE::CAREER || Mode() == MODE_TYPE::TIME_TRIAL;
}

// Base time is added to the clock rather than assigned. A REACH_FINISH mission in career or time
// trial gets none here and starts at checkpoint 1 instead. A null level clears LevelCal and leaves
// the earlier targets in place.
void IngameCalculator::SetMissionTarget(Orvane::LevelModel* level) {
  LevelCal = level;
  if (!level) return;
  if (level->LevelType != LEVEL_TYPE::REACH_FINISH || !IsMissionMode()) {
    timeLeft += static_cast<float>(level->BaseTime);
  } else {
    curCheckPoint = 1;
  }
  disTarget = level->LevelDistance;
  distanceRemain = level->LevelDistance;
  nearMissTarget = level->TargetNearMiss;
  nearMissRemain = level->TargetNearMiss;
  comboRemain = comboTarget;
}

// Clears tallies but leaves the level and its targets alone. Run after SetMissionTarget, it would
// wipe the base time granted there.
void IngameCalculator::ResetCalculator() {
  totalTimeOppoLane = 0;
  isOppoLane = false;
  isCompleteTask = false;
  totalTimeHighSpeed = 0;
  speedDisplay = 20;
  speed = 20;
  timePlayed = 0;
  timeLeft = 0;
  distanceCur = 0;
  score = 0;
  comboCount = 0;
  totalNearMissCount = 0;
  cashEndless = 0;
  goldEndless = 0;
}

void IngameCalculator::FixedUpdate() {
  const float step = engine::Time::fixedDeltaTime();
  // The speed display follows the bike even while counting is stopped; everything below the next
  // check waits for StartCalculate.
  if (bike) UpdateSpeedDisplay(step);
  if (!isCaluculate || !bike) return;

  isHighSpeed = speedDisplay + kHighSpeedMargin >= static_cast<float>(highSpeedConfig);
  isCalScore = speedDisplay > static_cast<float>(speedCalScore);
  isLift = bike->FrontLifted();

  if (Mode() != MODE_TYPE::FREE_RIDE) UpdateIndicators();

  timePlayed += step;
  timeLeft -= step;
  if (isHighSpeed) {
    timeHighSpeed += step;
    totalTimeHighSpeed += step;
  } else {
    timeHighSpeed = 0;
  }

  // Runs after UpdateIndicators, so the lane indicator reflects the lane found in the previous
  // step.
  UpdateOppositeLane(step);

  // Taken from the absolute road position, not summed up, so z = 0 is the start: 3570 units give 2
  // km. Distance targets are therefore in kilometres.
  distanceCur = bike->ForwardPosition() / kDistanceUnitsPerKm;
  distanceRemain = disTarget - distanceCur;

  if (isCalScore) {
    // At a shown speed of 90 with speedCalScore 50, this earns (90 - 50) * 0.5 = 20 points a
    // second, or 40 during a wheelie with liftScoreX at 2.
    float gain = step * (speedDisplay - static_cast<float>(speedCalScore)) * kScorePerSpeedSecond;
    score += isLift ? gain * liftScoreX : gain;
  }

  if (timeLeft <= 0) timeLeft = 0;

  // Once the target is met the check stops, so the completion effect plays a single time.
  if (!isCompleteTask) CheckMissionTarget();
}

void IngameCalculator::UpdateSpeedDisplay(float step) {
  // The speed field is the smoothing's own rate of change, carried from step to step; it is not
  // the bike's speed.
  speedDisplay = engine::Mathf::SmoothDamp(speedDisplay, bike->CurrentSpeed(), speed, kSpeedSmoothTime, step);
  if (hud) {
    hud->UpdateTxtSpeed(speedDisplay);
    hud->UpdateNeedleSpeed(speedDisplay, bike->TopSpeed());
    hud->UpdateNeedleRpm(bike->CurrentRpm(), bike->MaxRpm());
    hud->UpdateSlideRpm(bike->CurrentRpm(), bike->MaxRpm());
  }
  if (uiIngame) uiIngame->UpdateNeedle(speedDisplay);
}

// Compares each flag with the state last handled, so the screen is called on changes and not every
// step. Relax mode suppresses turning an indicator on but still lets it be turned off.
void IngameCalculator::UpdateIndicators() {
  const bool relax = Mode() == MODE_TYPE::RELAX;
  if (isHighSpeed != isSpeedChangeState) {
    if (uiIngame && (isSpeedChangeState || !relax)) uiIngame->ShowHighSpeed(!isSpeedChangeState);
    isSpeedChangeState = !isSpeedChangeState;
    RefreshBoostScore();
  }
  if (isLift != isLiftChangeState) {
    isLiftChangeState = !isLiftChangeState;
    RefreshBoostScore();
  }
  if (isOppoLane != isLaneChangeState) {
    if (uiIngame && (isLaneChangeState || !relax)) uiIngame->ShowOppoLane(!isLaneChangeState);
    isLaneChangeState = !isLaneChangeState;
  }
}

// The highest-ranking state wins: a wheelie at high speed gives 3, not 1.
void IngameCalculator::RefreshBoostScore() {
  if (!uiIngame) return;
  int level = 0;
  if (isLift) {
    level = 3;
  } else if (isOppoLane) {
    level = 2;
  } else if (isHighSpeed) {
    level = 1;
  }
  uiIngame->SetBoostScore(level);
}

void IngameCalculator::UpdateOppositeLane(float step) {
  const bool career = Mode() == MODE_TYPE::CAREER;
  // Reading LevelCal is valid here because career mode implies a level. Other modes, time trial
  // included, use roadEndless.
  const ROAD_TYPE road = career ? LevelCal->RoadType : roadEndless;
  if (road == ROAD_TYPE::ONE_LANE) return;
  if (bike->LaneIndex() < 0) {
    totalTimeOppoLane += step;
    // This is the current stretch and restarts on leaving the lane, while the total above keeps
    // growing.
    TimeOppoLane += step;
    isOppoLane = true;
  } else {
    TimeOppoLane = 0;
    isOppoLane = false;
  }
}

// Awards the medal during the ride without ending it. REACH_FINISH is judged by
// LevelRewardCalculator once the ride is over.
void IngameCalculator::CheckMissionTarget() {
  if (!LevelCal) return;
  bool met = false;
  switch (LevelCal->LevelType) {
    case LEVEL_TYPE::RIDE_IN_TIME:
      met = distanceCur >= static_cast<float>(LevelCal->TargetRideDis) &&
            timePlayed <= static_cast<float>(LevelCal->TargetRideTime);
      break;
    case LEVEL_TYPE::REACH_SPEED:
      met = speedDisplay >= static_cast<float>(LevelCal->TargetSpeed);
      break;
    case LEVEL_TYPE::REACH_NEARMISS:
      met = totalNearMissCount >= LevelCal->TargetNearMiss;
      break;
    default:
      break;
  }
  if (!met) return;
  if (uiIngame) uiIngame->ParticleCompleteMission();
  LevelCal->Medal = true;
  isCompleteTask = true;
}

void IngameCalculator::NearMissAdd(int dirIndex) {
  if (Mode() == MODE_TYPE::RELAX || Mode() == MODE_TYPE::FREE_RIDE || !isCaluculate) return;
  totalNearMissCount += 1;
  nearMissRemain = nearMissTarget - totalNearMissCount;

  // The old timer must stop first, or it would run out during the new one and zero the combo. The
  // count survives because it is cleared only after the wait.
  combo.Stop();
  combo = StartRoutine(ComboTimer());

  if (Mode() == MODE_TYPE::ENDLESS && !comboPoints.empty()) {
    // Clamping before subtracting 1 keeps a zero count from wrapping the unsigned index. With the
    // default table, a count of 2 gives 200 points and counts above 6 stay at 600.
    size_t index = std::min<size_t>(static_cast<size_t>(std::max(comboCount, 1)), comboPoints.size()) - 1;
    AddScore(dirIndex, comboPoints[index]);
  } else if (IsMissionMode()) {
    AddText(dirIndex);
  }
  if (uiIngame) uiIngame->CountDownCombo();
}

// Holds the combo open for timeLimitCombo seconds after the latest near miss. With 4 s, near
// misses at 0 s and 3 s make a combo of 2 that ends at 7 s, and comboRemain then returns to the
// full target.
engine::Routine IngameCalculator::ComboTimer() {
  comboCount += 1;
  comboRemain = comboTarget - comboCount;
  if (comboCount == 2 && Mode() != MODE_TYPE::RELAX && uiIngame) uiIngame->ShowCombo(true);
  co_await engine::WaitForSeconds{timeLimitCombo};
  if (uiIngame) uiIngame->ShowCombo(false);
  comboCount = 0;
  comboRemain = comboTarget;
}

void IngameCalculator::AddScore(int dirIndex, int points) {
  score += static_cast<float>(points);
  if (uiIngame) uiIngame->SpawnScoreUI(dirIndex, points);
}

void IngameCalculator::AddTime(int dirIndex, float time) {
  timeLeft += time;
  if (uiIngame) uiIngame->SpawnTimeUI(dirIndex, time);
}

void IngameCalculator::AddText(int dirIndex) {
  if (uiIngame) uiIngame->SpawnTextUI(dirIndex);
}

void IngameCalculator::ReviveAddTime() { timeLeft = kReviveSeconds; }

// Time-out is tested before the targets, so a target met with the clock at zero does not complete
// the level. Outside the mission modes a time-out has no further effect here.
void IngameCalculator::CheckWinLose() {
  if (timeLeft <= 0 && isCaluculate) {
    timeLeft = 0;
    if (IsMissionMode()) {
      if (rideFlow) rideFlow->OnPause();
      if (uiIngame) uiIngame->ShowTimeOutOffer();
    }
    return;
  }
  if (!LevelCal) return;
  const LEVEL_TYPE type = LevelCal->LevelType;
  const bool targetDone = (type == LEVEL_TYPE::REACH_NEARMISS && nearMissRemain <= 0) ||
                          (type == LEVEL_TYPE::REACH_COMBO && comboRemain <= 0) ||
                          (type == LEVEL_TYPE::REACH_DISTANCE && distanceRemain <= 0);
  if (targetDone && rideFlow) rideFlow->CompleteLevel();
}

engine::Routine IngameCalculator::DelayShowWinModeTRIAL() {
  co_await engine::WaitForSeconds{kTrialResultDelay};
  if (rideFlow) rideFlow->FailLevel();
}

int IngameCalculator::SpeedShown() const { return engine::Mathf::RoundToInt(speedDisplay); }

void IngameCalculator::CheckTimeOutTimeTrial() {
  if (isCaluculate && timeLeft <= 0) timeLeft = 0;
}
