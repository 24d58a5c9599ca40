#pragma once
#include <vector>

#include "core/data/GameEnums.h"
#include "core/pool/StaticInstance.h"
#include "engine/core/Routine.h"
#include "ride/progression/ComponentInterfaceRef.h"
#include "ride/progression/ICalculatorBike.h"
#include "ride/progression/ICalculatorHud.h"
#include "ride/progression/ICalculatorRideFlow.h"
#include "ride/progression/ISpeedDashboard.h"

namespace Orvane {
struct LevelModel;
}

// The ride's bookkeeping: at each physics step it smooths the speed shown, counts played and
// remaining time, distance, time at high speed and in the opposite lane, and the score, and checks
// the mission's medal target. Near misses feed its combo and, in endless rides, the score.
// One lives in each ride; Instance() is the live one.
class IngameCalculator : public Orvane::StaticInstance<IngameCalculator> {
 public:
  void FixedUpdate() override;

  // Keeps the bike and the dashboard on the bike's object.
  void SetBike(ICalculatorBike* bike);
  void SetHud(ICalculatorHud* hud);
  void SetRideFlow(ICalculatorRideFlow* rideFlow);
  void SetMissionTarget(Orvane::LevelModel* level);
  void ResetCalculator();
  void StartCalculate() { isCaluculate = true; }
  void StopCalculate() { isCaluculate = false; }

  // A near miss on side dirIndex (-1 left, 1 right, 0 centre).
  void NearMissAdd(int dirIndex);
  void AddScore(int dirIndex, int points);
  void AddTime(int dirIndex, float time);
  void AddText(int dirIndex);
  void AddCash(int num) { cashEndless += num; }
  void AddGold(int num) { goldEndless += num; }
  // A granted revive leaves exactly 15 s on the clock.
  void ReviveAddTime();
  void MinusLife() { bikeLife -= 1; }
  bool CheckLife() const { return bikeLife > 0; }
  void MinusTimeCrash(float time) { timeLeft -= time; }
  void CheckPointAddTime() { curCheckPoint += 1; }
  void SetRoadEndless(ROAD_TYPE type) { roadEndless = type; }
  // The mission end check: on time-out in career and time trial, pauses and offers a revive;
  // otherwise completes a near-miss, combo or distance mission whose target is met.
  void CheckWinLose();
  // Fails the ride 1.5 s later.
  engine::Routine DelayShowWinModeTRIAL();
  void CheckTimeOutTimeTrial();
  // The speed digits the HUDs show: the smoothed speed to the nearest whole number, halves to even.
  int SpeedShown() const;

  ComponentInterfaceRef<ICalculatorBike> bike;
  ComponentInterfaceRef<ICalculatorHud> uiIngame;
  ComponentInterfaceRef<ISpeedDashboard> hud;
  ComponentInterfaceRef<ICalculatorRideFlow> rideFlow;
  void Refs(engine::RefVisitor& visit) override {
    visit(bike);
    visit(uiIngame);
    visit(hud);
    visit(rideFlow);
  }

  bool isCaluculate = false;
  int bikeLife = 0;
  float speedDisplay = 20;
  float speed = 20;
  float timeHighSpeed = 0;
  float totalTimeHighSpeed = 0;
  int speedCrash = 80;
  int speedNearMiss = 100;
  int highSpeedConfig = 100;
  float timePlayed = 0;
  float timeLeft = 0;
  float distanceCur = 0;
  float score = 0;
  bool isCalScore = false;
  bool isHighSpeed = false;
  bool isLift = false;
  int speedCalScore = 50;
  float liftScoreX = 2;
  int comboCount = 0;
  int totalNearMissCount = 0;
  float timeLimitCombo = 4;
  std::vector<int> comboPoints{100, 200, 300, 400, 500, 600};
  engine::RoutineHandle combo;
  bool isLiftRefill = false;
  float timeRefill = 10;
  float maxTimeLift = 5;
  float totalTimeOppoLane = 0;
  float TimeOppoLane = 0;
  bool isOppoLane = false;
  bool isCompleteTask = false;
  int cashEndless = 0;
  int goldEndless = 0;
  Orvane::LevelModel* LevelCal = nullptr;
  int curCheckPoint = 0;
  float disTarget = 0;
  int comboTarget = 5;
  int nearMissTarget = 0;
  float distanceRemain = 0;
  int comboRemain = 0;
  int nearMissRemain = 0;
  bool isSpeedChangeState = false;
  bool isLiftChangeState = false;
  bool isLaneChangeState = false;
  // The road direction outside career.
  ROAD_TYPE roadEndless = ROAD_TYPE::ONE_LANE;

 private:
  MODE_TYPE Mode() const;
  bool IsMissionMode() const;
  void UpdateSpeedDisplay(float step);
  void UpdateIndicators();
  void RefreshBoostScore();
  void UpdateOppositeLane(float step);
  void CheckMissionTarget();
  engine::Routine ComboTimer();
};
