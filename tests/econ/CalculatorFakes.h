/*
 * Replaces everything a ride calculator reads from or reports to with components a test can drive
 * and inspect. A test writes the bike's public fields, steps the engine and then looks at what the
 * recorders kept. The dashboard holds just the latest values, while the screens and the ride flow
 * append to logs that keep the order of calls. Those logs grow until a test clears them.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "ride/progression/ICalculatorBike.h"
#include "ride/progression/ICalculatorHud.h"
#include "ride/progression/ICalculatorRideFlow.h"
#include "ride/progression/ISpeedDashboard.h"

// A bike whose figures the test sets directly.
class FakeBike : public engine::ComponentOf<FakeBike>, public ICalculatorBike {
 public:
  float CurrentSpeed() const override { return speed; }
  float TopSpeed() const override { return topSpeed; }
  float CurrentRpm() const override { return rpm; }
  float MaxRpm() const override { return maxRpm; }
  bool FrontLifted() const override { return lifted; }
  int LaneIndex() const override { return lane; }
  float ForwardPosition() const override { return z; }

  float speed = 20;
  float topSpeed = 200;
  float rpm = 1000;
  float maxRpm = 5500;
  bool lifted = false;
  // The tests use -1 for the opposite side of the road and 1 or 2 for the bike's own side.
  int lane = 1;
  // Raw world units: the tests set 1785 of them for one unit of the calculator's distance.
  float z = 0;
};

class RecordingDashboard : public engine::ComponentOf<RecordingDashboard>, public ISpeedDashboard {
 public:
  void UpdateTxtSpeed(float speed) override { lastSpeed = speed; }
  void UpdateNeedleSpeed(float speed, float maxSpeed) override { needle = {speed, maxSpeed}; }
  void UpdateNeedleRpm(float rpm, float maxRpm) override { rpmNeedle = {rpm, maxRpm}; }
  void UpdateSlideRpm(float rpm, float maxRpm) override { rpmBar = {rpm, maxRpm}; }

  // Starts at -1 so that a missing update does not look like a bike at rest.
  float lastSpeed = -1;
  std::pair<float, float> needle, rpmNeedle, rpmBar;
};

// Notes every call the calculator makes on the ride screens, as "Call(args)".
class RecordingHud : public engine::ComponentOf<RecordingHud>, public ICalculatorHud {
 public:
  // Kept out of the log, so tests that compare the whole log see nothing of the needle.
  void UpdateNeedle(float speed) override { needleSpeed = speed; }
  void ShowHighSpeed(bool show) override { Note("ShowHighSpeed", show); }
  void ShowOppoLane(bool show) override { Note("ShowOppoLane", show); }
  void ShowCombo(bool show) override { Note("ShowCombo", show); }
  void SetBoostScore(int lv) override { calls.push_back("SetBoostScore(" + std::to_string(lv) + ")"); }
  void CountDownCombo() override { calls.push_back("CountDownCombo"); }
  void SpawnScoreUI(int dirIndex, int score) override {
    // The points are kept as numbers too, so a run of scores can be compared without parsing the
    // log.
    scores.push_back(score);
    calls.push_back("SpawnScoreUI(" + std::to_string(dirIndex) + "," + std::to_string(score) + ")");
  }
  // The time is dropped: a call with direction 1 is logged as "SpawnTimeUI(1)" whatever the time.
  void SpawnTimeUI(int dirIndex, float) override { calls.push_back("SpawnTimeUI(" + std::to_string(dirIndex) + ")"); }
  void SpawnTextUI(int dirIndex) override { calls.push_back("SpawnTextUI(" + std::to_string(dirIndex) + ")"); }
  void ParticleCompleteMission() override { calls.push_back("ParticleCompleteMission"); }
  void ShowTimeOutOffer() override { calls.push_back("ShowTimeOutOffer"); }

  // Matches whole entries, arguments included: "ShowCombo(on)" can be found, a bare "ShowCombo"
  // gives 0.
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }

  float needleSpeed = -1;
  std::vector<std::string> calls;
  std::vector<int> scores;

 private:
  void Note(const char* name, bool show) { calls.push_back(std::string(name) + (show ? "(on)" : "(off)")); }
};

class RecordingRideFlow : public engine::ComponentOf<RecordingRideFlow>, public ICalculatorRideFlow {
 public:
  void OnPause() override { calls.push_back("OnPause"); }
  void CompleteLevel() override { calls.push_back("CompleteLevel"); }
  void FailLevel() override { calls.push_back("FailLevel"); }
  std::vector<std::string> calls;
};
