/*
 * Drives the ride calculator frame by frame with fake surroundings and checks its speed, score,
 * timers, combos, mission targets and end-of-ride decisions. A test usually prepares the level,
 * starts a ride, holds a speed or moves the bike, and lets the engine run in fixed steps. Results
 * are read from the calculator's public fields and from the logs of the fake screens and ride
 * flow. Several tests run many cases on one calculator, so each case starts its ride anew and
 * clears whatever the reset does not cover.
 */
#include <gtest/gtest.h>

#include "CalculatorFakes.h"
#include "core/data/LevelModel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "ride/progression/IngameCalculator.h"

namespace {

// Seconds per frame. Timers add up steps of this size, which is why most sums are compared with a
// tolerance.
constexpr float kStep = 0.02f;

class IngameCalculatorTest : public ::testing::Test {
 protected:
  IngameCalculatorTest() {
    eng.scenes().Register("Race", [](engine::Scene&) {});
    eng.scenes().LoadScene("Race");
    auto* bikeObject = engine::GameObject::Create("Bike");
    bike = bikeObject->AddComponent<FakeBike>();
    // Shares the bike's object and is not passed to the calculator by any setter here.
    dashboard = bikeObject->AddComponent<RecordingDashboard>();
    auto* screens = engine::GameObject::Create("Screens");
    hud = screens->AddComponent<RecordingHud>();
    flow = screens->AddComponent<RecordingRideFlow>();
    calc = engine::GameObject::Create("Calculator")->AddComponent<IngameCalculator>();
    calc->SetBike(bike);
    calc->SetHud(hud);
    calc->SetRideFlow(flow);
  }

  // Starts scoring a ride of this level, as the ride controller does.
  void StartRide(MODE_TYPE mode, LEVEL_TYPE type = LEVEL_TYPE::REACH_DISTANCE) {
    level.Mode = mode;
    level.LevelType = type;
    // Must come before the mission target, because setting a target adds the level's base time to
    // whatever is left on the clock.
    calc->ResetCalculator();
    calc->SetMissionTarget(&level);
    calc->StartCalculate();
  }

  // Holds the shown speed steady at the given value.
  void HoldSpeed(float speed) {
    bike->speed = speed;
    // With the shown speed already equal to the bike's and the calculator's own speed field
    // zeroed, the smoothing has no gap to close and nothing carried over, so the value stays put.
    calc->speedDisplay = speed;
    calc->speed = 0;
  }

  // One frame per physics step.
  void Ride(float seconds) { eng.RunFor(seconds, kStep); }

  engine::Engine eng;
  // The calculator is given a pointer to this level and marks the medal on it, so tests read the
  // result here.
  Orvane::LevelModel level;
  FakeBike* bike = nullptr;
  RecordingDashboard* dashboard = nullptr;
  RecordingHud* hud = nullptr;
  RecordingRideFlow* flow = nullptr;
  IngameCalculator* calc = nullptr;
};

TEST_F(IngameCalculatorTest, InstanceIsTheLiveCalculator) {
  EXPECT_EQ(IngameCalculator::Instance(), calc);
  engine::GameObject::Destroy(calc->gameObject());
  // Destroy waits for the step; only then is the instance gone.
  eng.Step(kStep);
  EXPECT_EQ(IngameCalculator::Instance(), nullptr);
}

TEST_F(IngameCalculatorTest, ShownSpeedIsCriticallyDampedAndFeedsTheDashboardsEvenWhenNotScoring) {
  // No ride is started here, so the clock must stay at 0 while the dashboards keep moving.
  bike->speed = 120;
  Ride(0.2f);
  EXPECT_GT(calc->speedDisplay, 20);
  EXPECT_LT(calc->speedDisplay, 120);
  Ride(1.5f);
  EXPECT_NEAR(calc->speedDisplay, 120, 0.05f);
  EXPECT_LE(calc->speedDisplay, 120.0f);  // critically damped: no overshoot
  EXPECT_FLOAT_EQ(dashboard->lastSpeed, calc->speedDisplay);
  EXPECT_FLOAT_EQ(dashboard->needle.second, bike->topSpeed);
  EXPECT_EQ(dashboard->rpmBar, std::make_pair(bike->rpm, bike->maxRpm));
  EXPECT_FLOAT_EQ(hud->needleSpeed, calc->speedDisplay);
  EXPECT_FLOAT_EQ(calc->timePlayed, 0);
}

TEST_F(IngameCalculatorTest, ShownSpeedRoundsHalvesToEven) {
  // A half goes to the even neighbour: 99.5 and 100.5 both show 100, and 20.5 shows 20 while 21.5
  // shows 22.
  const std::pair<float, int> cases[] = {{99.5f, 100}, {100.5f, 100}, {20.5f, 20}, {21.5f, 22}, {87.4f, 87}};
  for (auto [display, shown] : cases) {
    calc->speedDisplay = display;
    EXPECT_EQ(calc->SpeedShown(), shown) << display;
  }
}

TEST_F(IngameCalculatorTest, HighSpeedStartsHalfAUnitBelowTheThreshold) {
  // 99.5 is shown as 100 and counts as high speed; 99.4 is shown as 99 and does not.
  const std::pair<float, bool> cases[] = {{99.5f, true}, {99.4f, false}, {100, true}, {150, true}};
  for (auto [speed, high] : cases) {
    StartRide(MODE_TYPE::ENDLESS);
    HoldSpeed(speed);
    Ride(kStep);
    EXPECT_EQ(calc->isHighSpeed, high) << speed;
  }
}

TEST_F(IngameCalculatorTest, ScoreAccruesAboveFiftyAndDoublesWhileWheeling) {
  struct Case {
    float speed;
    bool wheelie;
    float expected;
  };
  // Each second earns half of the speed above 50: at 150 that is (150 - 50) / 2 = 50 points,
  // doubled to 100 on a wheelie, and at 70 it is 10. At exactly 50 there is nothing to double.
  const Case cases[] = {{50, false, 0}, {50, true, 0}, {150, false, 50}, {150, true, 100}, {70, false, 10}};
  for (const Case& c : cases) {
    StartRide(MODE_TYPE::CAREER);
    HoldSpeed(c.speed);
    bike->lifted = c.wheelie;
    Ride(1.0f);
    EXPECT_NEAR(calc->score, c.expected, 0.01f) << c.speed << " wheelie " << c.wheelie;
  }
}

TEST_F(IngameCalculatorTest, TimersAndDistanceFollowTheBike) {
  level.BaseTime = 60;
  StartRide(MODE_TYPE::CAREER, LEVEL_TYPE::REACH_DISTANCE);
  // Changed after the ride has started, so the target must be set again for the new distance to
  // count.
  level.LevelDistance = 3;
  calc->SetMissionTarget(&level);  // a second set-up adds the time again
  // 60 from the start of the ride and 60 from the second set-up.
  EXPECT_FLOAT_EQ(calc->timeLeft, 120);
  HoldSpeed(120);
  // Half a unit of distance, which leaves 3 - 0.5 = 2.5 to go.
  bike->z = 1785 * 0.5f;
  Ride(1.0f);
  EXPECT_NEAR(calc->timePlayed, 1, 1e-3);
  EXPECT_NEAR(calc->timeLeft, 119, 1e-3);
  EXPECT_NEAR(calc->timeHighSpeed, 1, 1e-3);
  EXPECT_FLOAT_EQ(calc->distanceCur, 0.5f);
  EXPECT_FLOAT_EQ(calc->distanceRemain, 2.5f);

  // Dropping below the threshold ends the current high-speed run, but the total keeps its second.
  HoldSpeed(60);
  Ride(0.5f);
  EXPECT_FLOAT_EQ(calc->timeHighSpeed, 0);
  EXPECT_NEAR(calc->totalTimeHighSpeed, 1, 1e-3);
}

TEST_F(IngameCalculatorTest, AFinishLevelClockStaysAtZeroAndAReviveLeavesFifteenSeconds) {
  level.BaseTime = 90;
  StartRide(MODE_TYPE::CAREER, LEVEL_TYPE::REACH_FINISH);
  // The base time of 90 is not used for this level type.
  EXPECT_FLOAT_EQ(calc->timeLeft, 0);
  EXPECT_EQ(calc->curCheckPoint, 1);
  Ride(1.0f);
  EXPECT_FLOAT_EQ(calc->timeLeft, 0);

  StartRide(MODE_TYPE::TIME_TRIAL, LEVEL_TYPE::REACH_NEARMISS);
  EXPECT_FLOAT_EQ(calc->timeLeft, 90);
  // The revival sets the clock and does not add to it: both 90 and 3 become 15.
  calc->ReviveAddTime();
  EXPECT_FLOAT_EQ(calc->timeLeft, 15);
  calc->timeLeft = 3;
  calc->ReviveAddTime();
  EXPECT_FLOAT_EQ(calc->timeLeft, 15);
}

TEST_F(IngameCalculatorTest, NearMissesChainIntoCombosWorthRisingPointsInEndless) {
  StartRide(MODE_TYPE::ENDLESS);
  // One second between near misses is short enough to keep the combo alive. The bike's default
  // speed of 20 is below 50, so riding adds no points of its own.
  for (int i = 0; i < 7; ++i) {
    calc->NearMissAdd(1);
    Ride(1.0f);
  }
  // Each step of the combo is worth 100 more, up to 600: the first six give 2100 and the seventh
  // another 600, which makes the 2700 checked below.
  EXPECT_EQ(hud->scores, (std::vector<int>{100, 200, 300, 400, 500, 600, 600}));
  EXPECT_EQ(calc->comboCount, 7);
  // The combo display is switched on once, but its countdown restarts with each near miss.
  EXPECT_EQ(hud->Count("ShowCombo(on)"), 1);
  EXPECT_EQ(hud->Count("CountDownCombo"), 7);
  EXPECT_NEAR(calc->score, 2700, 1e-3);

  Ride(3.1f);  // 4.1 s after the last near miss
  EXPECT_EQ(calc->comboCount, 0);
  EXPECT_EQ(hud->Count("ShowCombo(off)"), 1);
  calc->NearMissAdd(-1);
  EXPECT_EQ(hud->scores.back(), 100);
  EXPECT_EQ(calc->comboCount, 1);
  // The total outlives the combo: seven before the break and one after.
  EXPECT_EQ(calc->totalNearMissCount, 8);
}

TEST_F(IngameCalculatorTest, ComboTargetCountsDownWithTheComboAndResetsWithIt) {
  // Set before the ride starts and still in force after the reset.
  calc->comboTarget = 3;
  level.TargetNearMiss = 5;
  StartRide(MODE_TYPE::CAREER, LEVEL_TYPE::REACH_COMBO);
  calc->NearMissAdd(0);
  calc->NearMissAdd(0);
  EXPECT_EQ(calc->comboRemain, 1);
  EXPECT_EQ(calc->nearMissRemain, 3);
  Ride(4.1f);
  // Losing the combo puts its countdown back to 3, while the 5 - 2 = 3 near misses still needed
  // stay as they are.
  EXPECT_EQ(calc->comboRemain, 3);
  EXPECT_EQ(calc->nearMissRemain, 3);
}

TEST_F(IngameCalculatorTest, NearMissEffectsByMode) {
  struct Case {
    MODE_TYPE mode;
    bool scoring;
    int counted;
    const char* popUp;  // nullptr: none
  };
  // Endless shows the points, career and time trial show only a text, and relax and free ride
  // ignore near misses altogether, as does a ride whose scoring has stopped.
  const Case cases[] = {
      {MODE_TYPE::ENDLESS, true, 1, "SpawnScoreUI(-1,100)"},
      {MODE_TYPE::CAREER, true, 1, "SpawnTextUI(-1)"},
      {MODE_TYPE::TIME_TRIAL, true, 1, "SpawnTextUI(-1)"},
      {MODE_TYPE::RELAX, true, 0, nullptr},
      {MODE_TYPE::FREE_RIDE, true, 0, nullptr},
      {MODE_TYPE::ENDLESS, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    hud->calls.clear();
    StartRide(c.mode);
    if (!c.scoring) calc->StopCalculate();
    calc->NearMissAdd(-1);
    EXPECT_EQ(calc->totalNearMissCount, c.counted) << static_cast<int>(c.mode);
    EXPECT_EQ(calc->comboCount, c.counted) << static_cast<int>(c.mode);
    if (c.popUp) {
      EXPECT_EQ(hud->Count(c.popUp), 1) << static_cast<int>(c.mode);
    } else {
      EXPECT_TRUE(hud->calls.empty()) << static_cast<int>(c.mode);
    }
    // Lets the combo run out before the next case starts.
    Ride(4.1f);
  }
  EXPECT_FLOAT_EQ(calc->score, 0);
}

TEST_F(IngameCalculatorTest, OppositeLaneCountsOnlyOnTwoWayRoads) {
  struct Case {
    MODE_TYPE mode;
    ROAD_TYPE levelRoad;
    ROAD_TYPE roadEndless;
    bool counts;
  };
  // Career goes by the level's own road type and ignores roadEndless; endless and time trial do
  // the opposite.
  const Case cases[] = {
      {MODE_TYPE::CAREER, ROAD_TYPE::ONE_LANE, ROAD_TYPE::TWO_LANE, false},
      {MODE_TYPE::CAREER, ROAD_TYPE::TWO_LANE, ROAD_TYPE::ONE_LANE, true},
      {MODE_TYPE::ENDLESS, ROAD_TYPE::TWO_LANE, ROAD_TYPE::ONE_LANE, false},
      {MODE_TYPE::TIME_TRIAL, ROAD_TYPE::TWO_LANE, ROAD_TYPE::ONE_LANE, false},
      {MODE_TYPE::ENDLESS, ROAD_TYPE::ONE_LANE, ROAD_TYPE::TWO_LANE, true},
  };
  for (const Case& c : cases) {
    level.RoadType = c.levelRoad;
    calc->roadEndless = c.roadEndless;
    StartRide(c.mode);
    bike->lane = -1;
    Ride(1.0f);
    EXPECT_NEAR(calc->totalTimeOppoLane, c.counts ? 1.0f : 0.0f, 1e-3) << static_cast<int>(c.mode);
    EXPECT_EQ(calc->isOppoLane, c.counts);
  }

  bike->lane = 2;  // back on the own side: the current run ends, the total stays
  Ride(kStep);
  // Continues from the last case, an endless ride that was on the opposite side.
  EXPECT_FLOAT_EQ(calc->TimeOppoLane, 0);
  EXPECT_FALSE(calc->isOppoLane);
  EXPECT_NEAR(calc->totalTimeOppoLane, 1, 1e-3);
}

TEST_F(IngameCalculatorTest, IndicatorsAndBoostMarker) {
  calc->roadEndless = ROAD_TYPE::TWO_LANE;
  StartRide(MODE_TYPE::ENDLESS);
  HoldSpeed(120);
  Ride(kStep);
  // Exact order matters: the indicator is shown first and the marker follows.
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"ShowHighSpeed(on)", "SetBoostScore(1)"}));

  hud->calls.clear();
  bike->lifted = true;
  Ride(kStep);
  // The wheelie has no indicator of its own; it only lifts the marker from 1 to 3.
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"SetBoostScore(3)"}));

  hud->calls.clear();
  bike->lane = -1;
  Ride(2 * kStep);  // the lane is taken in one step and shown in the next
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"ShowOppoLane(on)"}));

  hud->calls.clear();
  HoldSpeed(60);
  bike->lifted = false;
  Ride(kStep);
  // Speed and wheelie end in the same step and the marker is written twice, both times with 2, the
  // value for the opposite lane alone.
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"ShowHighSpeed(off)", "SetBoostScore(2)", "SetBoostScore(2)"}));
}

TEST_F(IngameCalculatorTest, RelaxAndFreeRideShowNoIndicators) {
  calc->roadEndless = ROAD_TYPE::TWO_LANE;
  for (MODE_TYPE mode : {MODE_TYPE::RELAX, MODE_TYPE::FREE_RIDE}) {
    hud->calls.clear();
    StartRide(mode);
    HoldSpeed(130);
    bike->lane = -1;
    Ride(0.5f);
    EXPECT_EQ(hud->Count("ShowHighSpeed(on)"), 0);
    EXPECT_EQ(hud->Count("ShowOppoLane(on)"), 0);
    EXPECT_NEAR(calc->totalTimeOppoLane, 0.5f, 1e-3);  // still counted
    // Returns to a low speed on the own side, so the next mode does not begin with a state left
    // over from this one.
    HoldSpeed(60);
    bike->lane = 1;
    Ride(0.1f);
  }
}

TEST_F(IngameCalculatorTest, EachMissionTargetIsMetAtItsBoundary) {
  struct Case {
    const char* name;
    LEVEL_TYPE type;
    float speed;
    float km;
    int nearMisses;
    bool met;
  };
  level.TargetSpeed = 140;
  level.TargetNearMiss = 3;
  level.TargetRideDis = 2;
  level.TargetRideTime = 30;
  // Targets are met when reached exactly: 140 passes. 139.9 fails although it would be shown as
  // 140, so the unrounded speed is compared. The last two types are not decided by this check,
  // however far or fast the ride goes.
  const Case cases[] = {
      {"speed reached", LEVEL_TYPE::REACH_SPEED, 140, 0, 0, true},
      {"speed short", LEVEL_TYPE::REACH_SPEED, 139.9f, 0, 0, false},
      {"near misses reached", LEVEL_TYPE::REACH_NEARMISS, 60, 0, 3, true},
      {"near misses short", LEVEL_TYPE::REACH_NEARMISS, 60, 0, 2, false},
      {"distance in time", LEVEL_TYPE::RIDE_IN_TIME, 60, 2, 0, true},
      {"distance short", LEVEL_TYPE::RIDE_IN_TIME, 60, 1.99f, 0, false},
      {"finish never here", LEVEL_TYPE::REACH_FINISH, 200, 9, 9, false},
      {"distance never here", LEVEL_TYPE::REACH_DISTANCE, 200, 9, 9, false},
  };
  for (const Case& c : cases) {
    // The level is shared by the cases, so a medal won in one has to be taken back before the
    // next.
    level.Medal = false;
    hud->calls.clear();
    StartRide(MODE_TYPE::CAREER, c.type);
    for (int i = 0; i < c.nearMisses; ++i) calc->NearMissAdd(1);
    HoldSpeed(c.speed);
    bike->z = c.km * 1785;
    // Two steps, so that a completion effect repeated on the following frame would raise the count
    // to 2.
    Ride(2 * kStep);
    EXPECT_EQ(level.Medal, c.met) << c.name;
    EXPECT_EQ(calc->isCompleteTask, c.met) << c.name;
    EXPECT_EQ(hud->Count("ParticleCompleteMission"), c.met ? 1 : 0) << c.name;  // once only
    // Back to the start and past the combo's end, so neither distance nor combo carries over.
    bike->z = 0;
    Ride(4.1f);
  }
}

TEST_F(IngameCalculatorTest, RideInTimeMissesWhenTheTimeIsUp) {
  level.TargetRideDis = 1;
  level.TargetRideTime = 30;
  StartRide(MODE_TYPE::CAREER, LEVEL_TYPE::RIDE_IN_TIME);
  // Set after the ride has started, since the reset clears the played time. The distance is
  // exactly met, so the hundredth of a second over 30 alone decides.
  calc->timePlayed = 30.01f;
  bike->z = 1785;
  Ride(kStep);
  EXPECT_FALSE(level.Medal);
}

TEST_F(IngameCalculatorTest, EndCheckOffersARevivalOnTimeOutOrCompletesAMetTarget) {
  StartRide(MODE_TYPE::CAREER, LEVEL_TYPE::REACH_DISTANCE);
  // Below zero on purpose: the check must bring the clock back to 0 as well as pause and offer the
  // revival.
  calc->timeLeft = -0.5f;
  calc->CheckWinLose();
  EXPECT_FLOAT_EQ(calc->timeLeft, 0);
  EXPECT_EQ(flow->calls, (std::vector<std::string>{"OnPause"}));
  EXPECT_EQ(hud->Count("ShowTimeOutOffer"), 1);

  flow->calls.clear();
  StartRide(MODE_TYPE::ENDLESS, LEVEL_TYPE::REACH_NEARMISS);
  calc->CheckWinLose();  // no time left, but not a mission mode
  EXPECT_TRUE(flow->calls.empty());

  // Gives the clock time to spare, so the check looks at the target and not at a time-out.
  level.BaseTime = 60;
  level.TargetNearMiss = 1;
  StartRide(MODE_TYPE::CAREER, LEVEL_TYPE::REACH_NEARMISS);
  calc->CheckWinLose();
  EXPECT_TRUE(flow->calls.empty());
  calc->NearMissAdd(1);
  // The near miss counts at once; no frame is needed between it and the check.
  calc->CheckWinLose();
  EXPECT_EQ(flow->calls, (std::vector<std::string>{"CompleteLevel"}));
}

TEST_F(IngameCalculatorTest, TrialResultDelayFailsTheRideAfterOneAndAHalfSeconds) {
  // Runs the routine by itself, without a ride: nothing at 1.4 s, and the failure by 1.6 s.
  calc->StartRoutine(calc->DelayShowWinModeTRIAL());
  Ride(1.4f);
  EXPECT_TRUE(flow->calls.empty());
  Ride(0.2f);
  EXPECT_EQ(flow->calls, (std::vector<std::string>{"FailLevel"}));
}

TEST_F(IngameCalculatorTest, LivesAndCrashTime) {
  // Two lives: after the first loss one remains and the check passes, after the second none
  // remains and it fails.
  calc->bikeLife = 2;
  calc->MinusLife();
  EXPECT_TRUE(calc->CheckLife());
  calc->MinusLife();
  EXPECT_FALSE(calc->CheckLife());
  calc->timeLeft = 10;
  // Takes the given seconds off the clock: 10 - 4 = 6.
  calc->MinusTimeCrash(4);
  EXPECT_FLOAT_EQ(calc->timeLeft, 6);
}

}  // namespace
