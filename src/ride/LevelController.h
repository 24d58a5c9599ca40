#pragma once
#include <string>

#include "core/data/LevelModel.h"
#include "core/pool/PersistentSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "ride/progression/ICalculatorRideFlow.h"

class BikeController;
class BotSpawnController;
class IngameCalculator;
class InputController;

// Runs one ride from the moment its race scene has loaded to the result screen: places the bike,
// wires it to the cameras, the traffic, the HUD, the in-ride calculator and the input, sets the
// traffic difficulty and starts the count-down; then pauses, resumes, revives, completes, fails,
// replays and goes on to the next level. It lives in the main scene and survives scene changes;
// everything of a race scene is looked up again at each ride start. A ride ends once.
class LevelController : public Orvane::PersistentSingleton<LevelController>, public ICalculatorRideFlow {
 public:
  static inline engine::Event<> OnLevelLoaded;

  // The level being ridden (a level of the data manager's catalogue).
  Orvane::LevelModel* level = nullptr;
  // False for night rides: the headlight goes on.
  bool isDay = true;
  // Map, time of day and road of the current non-career ride.
  Orvane::LevelModel curEndLessLevel;
  engine::Ref<BikeController> bike;
  engine::Ref<BotSpawnController> botSpawn;
  engine::Ref<IngameCalculator> ingameCal;
  engine::Ref<InputController> input;
  void Refs(engine::RefVisitor& visit) override {
    visit(bike);
    visit(botSpawn);
    visit(ingameCal);
    visit(input);
  }
  int totalLose = 0;

  void Awake() override;
  void Start() override;

  // Builds and starts the ride; a ride that cannot be built goes back to the garage.
  engine::Routine StartLevel(Orvane::LevelModel* _level);
  void SetCurLevelEndless(int map, int time, int road);

  void OnPause() override;
  void OnResume();
  void OnResumeDelay();
  void OnRevive();
  void CompleteLevel() override;
  void FailLevel() override;
  void OnReplay();
  void NextLevelCareer();
  BikeController* GetBike() const;
  Orvane::LevelModel* getDataLevelMode() const { return level; }
  // Enough failed rides in this run for a crash interstitial (the remote "InterCrash").
  bool IsInterCrash() const;
  // The resume count-down again, then the ride goes on the next frame.
  engine::Routine CountResume();
  bool IsRideEnded() const { return rideEnded_; }

  void LogLevelRestart();
  void LogLevelRevive();
  void LogLevelReplay();
  void LogLevelNext();

  // The traffic spacing for a level: 1 - (remote offset + HardLv), kept within -2..5.
  static float OffsetHard(float remoteOffset, float hardLv);
  // Whether a ride ended at the finish met its mission.
  static bool MissionResult(const Orvane::LevelModel& level, int totalNearMissCount, float timePlayed);

 private:
  void EnsureCalculator();
  void FailToStart(const std::string& message);
  bool PlaceBike(Orvane::LevelModel& ridden);
  void WireCameras(BikeController& b);
  void Dress(engine::GameObject& bikeCopy);
  void WireTraffic(BikeController& b, const Orvane::LevelModel& ridden);
  bool CareerOrTimeTrial() const;
  const Orvane::LevelModel& RideDescription() const;
  float PlayerSound() const;
  engine::Routine WinSequence(bool missionPassed);
  engine::Routine Fireworks(bool missionPassed);
  engine::Routine PauseAfter(float realSeconds);

  bool rideEnded_ = false;
};
