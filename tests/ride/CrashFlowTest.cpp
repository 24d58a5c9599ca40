/*
 * Follows a ride from a crash or the finish line to its end: the ad gate, a revive or an offer of
 * one, the failure and the mission result, which differ by mode, campaign and level. Each ride
 * test builds its own sandbox, triggers the event and then steps time to just before and just
 * after the expected moment; successive runs add up. Outside calls are read from the sandbox's
 * record and printed messages from its log. Two further tests check the scoring rules as plain
 * functions.
 */
#include <gtest/gtest.h>

#include "RideSandbox.h"
#include "engine/core/GameObject.h"
#include "ride/BikeController.h"
#include "ride/CameraController.h"
#include "ride/BotController.h"
#include "ride/BotSpawnController.h"
#include "ride/FinishPoint.h"
#include "ride/LevelController.h"
#include "ride/MapGenController.h"
#include "ride/progression/IngameCalculator.h"

namespace {

// The entry left when the gate is passed but the ad controller refuses; when it allows an ad, the
// entry ends in show instead.
constexpr const char* kCrashGate = "ShowInter:gameplay_crash:noshow";

// Crashes the bike without needing a car, by calling its crash step directly at a high speed.
void Crash(RideSandbox& ride) {
  ride.Bike().currentSpeed = 120;
  ride.Bike().OnCrash();
}

}  // namespace

TEST(CrashFlowTest, CareerCrashesPassTheGateThenReviveFreeOnTheFirstLibertyLevelsOrOfferARevive) {
  struct Case {
    CAMPAIGN_MODE_TYPE campaign;
    int level;
    bool freeRevive;
  };
  // Level 3 is the last free one in LIBERTY and level 4 the first without; the other campaigns get
  // no free revive even at level 1.
  const Case cases[] = {
      {CAMPAIGN_MODE_TYPE::LIBERTY, 1, true},   {CAMPAIGN_MODE_TYPE::LIBERTY, 3, true},
      {CAMPAIGN_MODE_TYPE::LIBERTY, 4, false},  {CAMPAIGN_MODE_TYPE::DUST, 1, false},
      {CAMPAIGN_MODE_TYPE::TIME_TRIAL, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.campaign)) + " " + std::to_string(c.level));
    RideSandbox ride;
    ASSERT_TRUE(ride.StartCampaignLevel(c.campaign, c.level));
    ride.ClearTraffic();
    Crash(ride);
    EXPECT_EQ(ride.Bike().carStatus, CarStatus::CRASHED);
    // Bike and scoring stop inside the crash call itself, before any time has passed.
    EXPECT_FALSE(ride.Bike().isPlay);
    EXPECT_FALSE(ride.Calculator().isCaluculate);
    // The gate comes between 0.75 and 0.85 seconds after the crash, and a free revive has followed
    // it by then.
    ride.Run(0.75f);
    EXPECT_FALSE(ride.record.Has(kCrashGate));
    ride.Run(0.1f);
    EXPECT_TRUE(ride.record.Has(kCrashGate));
    if (c.freeRevive) {
      EXPECT_EQ(ride.Bike().carStatus, CarStatus::BLINKING);
      EXPECT_TRUE(ride.Bike().isPlay);
      EXPECT_TRUE(ride.Calculator().isCaluculate);
      // The clock may already have run for a few frames since the revive, hence the tolerance.
      EXPECT_NEAR(ride.Calculator().timeLeft, 15, 0.1f);
    } else {
      // Counted from the crash this is 3.25 seconds, still without an offer; 0.2 later it is
      // there.
      ride.Run(2.4f);
      EXPECT_FALSE(ride.record.Has("ShowCrashReviveOffer"));
      ride.Run(0.2f);
      EXPECT_TRUE(ride.record.Has("ShowCrashReviveOffer"));
      EXPECT_EQ(ride.Bike().carStatus, CarStatus::CRASHED);
    }
  }
}

TEST(CrashFlowTest, TheCrashGateMayShowAnAdWhenTheAdControllerAllowsIt) {
  RideSandbox ride;
  // Set before the crash, since the gate asks for permission when it is reached.
  ride.record.interCrash = true;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 2));
  ride.ClearTraffic();
  Crash(ride);
  ride.Run(1);
  EXPECT_TRUE(ride.record.Has("ShowInter:gameplay_crash:show"));
}

TEST(CrashFlowTest, EndlessFailsThreeSecondsAfterTheCrash) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::ENDLESS));
  ride.ClearTraffic();
  Crash(ride);
  ride.Run(2.9f);
  EXPECT_FALSE(ride.Level().IsRideEnded());
  ride.Run(0.2f);
  EXPECT_TRUE(ride.Level().IsRideEnded());
  EXPECT_TRUE(ride.record.Has("ShowRideResult"));
  // A failed endless ride is recorded under LevelSuccess, yet it still adds to the lost rides.
  EXPECT_TRUE(ride.record.Has("LevelSuccess:Endless,1,other"));
  EXPECT_EQ(ride.Level().totalLose, 1);
}

TEST(CrashFlowTest, RelaxRevivesItselfAfterThreeSeconds) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::RELAX));
  ride.ClearTraffic();
  Crash(ride);
  ride.Run(2.9f);
  EXPECT_EQ(ride.Bike().carStatus, CarStatus::CRASHED);
  ride.Run(0.2f);
  EXPECT_EQ(ride.Bike().carStatus, CarStatus::BLINKING);
  // The revive puts the bike in the inner lane on its own side.
  EXPECT_EQ(ride.Bike().GetPosition().x, 1.9f);
  EXPECT_TRUE(ride.Bike().isPlay);
  EXPECT_TRUE(ride.record.Has("OnBreak:false"));
  EXPECT_TRUE(ride.record.Has("ShowIngameAnim:true"));
  EXPECT_FALSE(ride.Level().IsRideEnded());
}

TEST(CrashFlowTest, AFreeRideStaysStoppedAfterACrash) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::FREE_RIDE));
  ride.ClearTraffic();
  Crash(ride);
  // Far beyond the three seconds after which the other road modes act, so nothing is merely late.
  ride.Run(10);
  EXPECT_EQ(ride.Bike().carStatus, CarStatus::CRASHED);
  EXPECT_FALSE(ride.Bike().isPlay);
  EXPECT_FALSE(ride.Level().IsRideEnded());
  EXPECT_FALSE(ride.record.Has("ShowCrashReviveOffer"));
}

TEST(CrashFlowTest, AFailedTimeTrialShowsALostMissionButReportsASuccessOfTheOtherCampaign) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::TIME_TRIAL, 1));
  ride.Level().FailLevel();
  EXPECT_TRUE(ride.record.Has("ShowMissionResult:false"));
  EXPECT_TRUE(ride.record.Has("LevelSuccess:Time Trial,1,other"));
  EXPECT_TRUE(ride.record.Has("HideBtnPause"));
}

TEST(CrashFlowTest, AFailedCareerRideReportsItsCampaign) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::DUST, 2));
  ride.Level().FailLevel();
  EXPECT_TRUE(ride.record.Has("LevelFail:Career,2,DUST"));
}

TEST(CrashFlowTest, ACrashAndTheFinishLineInTheSameStepEndTheRideOnce) {
  // Whichever comes first, the finish has to win: one completion, one result, and no gate or offer
  // left over from the crash.
  for (bool crashFirst : {true, false}) {
    SCOPED_TRACE(crashFirst ? "crash, then finish" : "finish, then crash");
    RideSandbox ride;
    // Level 4 has no free revive, so a crash that was still being handled would show up as an
    // offer.
    ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 4));
    ride.ClearTraffic();
    auto* finish = MapGenController::Instance()->checkPointHolder->GetComponentInChildren<FinishPoint>();
    ASSERT_NE(finish, nullptr);
    // Both contacts of one physics step, in either order.
    if (crashFirst) Crash(ride);
    finish->OnCollide(ride.Bike().gameObject());
    if (!crashFirst) Crash(ride);
    // Outlasts the gate, the revive offer and the result delay, so any late second ending would
    // have been recorded.
    ride.Run(8);
    EXPECT_EQ(ride.log.Count("Ride completed"), 1);
    EXPECT_EQ(ride.record.Count("ShowMissionResult:true") + ride.record.Count("ShowMissionResult:false"), 1);
    EXPECT_FALSE(ride.record.Has("ShowCrashReviveOffer"));
    EXPECT_FALSE(ride.record.Has(kCrashGate));
    // Failing a ride that has already ended must do nothing.
    ride.Level().FailLevel();
    EXPECT_EQ(ride.log.Count("Ride failed"), 0);
  }
}

TEST(CrashFlowTest, TheFinishLineCompletesTheLevelAndEndsWithFireworksAndAPause) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 4));
  ride.ClearTraffic();
  engine::Vec3 p = ride.Bike().GetPosition();
  // Puts the bike ten units short of the finish, which lies at 1785 on this level, so it crosses
  // the line by riding.
  ride.Bike().transform().SetPosition({p.x, p.y, 1785 - 10});
  ride.Bike().currentSpeed = 100;
  ASSERT_TRUE(ride.RunUntil([&] { return ride.Level().IsRideEnded(); }, 2));
  EXPECT_TRUE(ride.record.Has("HideBtnPause"));
  EXPECT_TRUE(ride.record.Has("ShowWin"));
  EXPECT_TRUE(ride.Bike().isActiveShield);
  EXPECT_FALSE(ride.Calculator().isCaluculate);
  // Times count from the finish: the ad comes between 1.4 and 1.6 seconds, the result by 3.1, and
  // by 4.2 bike and traffic have stopped.
  ride.Run(1.4f);
  EXPECT_FALSE(ride.record.Has("ShowInter:gameplay_win:show"));
  ride.Run(0.2f);
  EXPECT_TRUE(ride.record.Has("ShowInter:gameplay_win:show"));
  ride.Run(1.5f);
  // Whether the mission was won does not matter here, only that exactly one result is shown.
  EXPECT_EQ(ride.record.Count("ShowMissionResult:true") + ride.record.Count("ShowMissionResult:false"), 1);
  ride.Run(1.1f);
  EXPECT_FALSE(ride.Bike().isPlay);
  EXPECT_FALSE(ride.Traffic().isPlay);
}

TEST(CrashFlowTest, TwoMagnetsFiveSecondsApartLastUntilTenSecondsAfterTheSecond) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  ride.Bike().ActiveMagnet();
  ride.Run(5);
  ride.Bike().ActiveMagnet();
  // At 14.9 seconds the first magnet's ten are long over, so its end must not switch off the
  // second, which runs until 15.
  ride.Run(9.9f);
  EXPECT_TRUE(ride.Bike().isActiveMagnet);
  ride.Run(0.2f);
  EXPECT_FALSE(ride.Bike().isActiveMagnet);
}

TEST(LevelRulesTest, TrafficDifficultyIsClampedToMinusTwoToFive) {
  struct Case {
    float offset;
    float hardLv;
    float offsetHard;
  };
  // The result is 1 - offset - hardLv, clamped: 1 - 4 = -3 becomes -2, and 1 + 5 = 6 becomes 5,
  // while 1 + 1.5 = 2.5 stays as it is.
  for (Case c : {Case{0, 0, 1}, Case{0, 4, -2}, Case{0, -5, 5}, Case{-1.5f, 0, 2.5f}, Case{0.5f, 1, -0.5f}}) {
    EXPECT_EQ(LevelController::OffsetHard(c.offset, c.hardLv), c.offsetHard) << c.offset << " " << c.hardLv;
  }
}

TEST(LevelRulesTest, MissionResultsAtTheirBoundaries) {
  struct Case {
    LEVEL_TYPE type;
    int nearMisses;
    float timePlayed;
    bool passed;
  };
  // One level carries all three targets, so each row also shows that only the target of its own
  // type counts.
  Orvane::LevelModel level;
  level.TargetFinishTime = 60;
  level.TargetNearMiss = 9;
  level.TargetRideTime = 45;
  // Times must be strictly below their target, so 60 and 45 fail, while 9 near misses are enough
  // for a target of 9. Speed and wheelie missions pass whatever these two numbers are.
  const Case cases[] = {
      {LEVEL_TYPE::REACH_FINISH, 0, 59.9f, true},   {LEVEL_TYPE::REACH_FINISH, 0, 60, false},
      {LEVEL_TYPE::REACH_NEARMISS, 9, 500, true},   {LEVEL_TYPE::REACH_NEARMISS, 8, 1, false},
      {LEVEL_TYPE::RIDE_IN_TIME, 0, 44.9f, true},   {LEVEL_TYPE::RIDE_IN_TIME, 0, 45, false},
      {LEVEL_TYPE::REACH_SPEED, 0, 999, true},      {LEVEL_TYPE::REACH_WHEELIES, 0, 999, true},
  };
  for (const Case& c : cases) {
    level.LevelType = c.type;
    EXPECT_EQ(LevelController::MissionResult(level, c.nearMisses, c.timePlayed), c.passed)
        << EnumName(c.type) << " " << c.nearMisses << " " << c.timePlayed;
  }
}

// The bike is put back in lane 1 where it was along the road; the cars it would land in go first.
TEST(CrashFlowTest, ARevivePutsTheBikeBackOnlyOnceTheCarsAtThatSpotAreGone) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 1));
  ride.ClearTraffic();
  struct Case {
    float x, ahead;
    bool cleared;
  };
  // Cars up to 6 away along the lane are cleared, even one 1.1 off its middle; those 12 away or in
  // a neighbouring lane stay.
  const Case cases[] = {
      {1.9f, 0, true},    {1.9f, 4, true},     {1.9f, -6, true},    {3.0f, 2, true},
      {1.9f, 12, false},  {1.9f, -12, false},  {5.4f, 0, false},    {-1.9f, 0, false},
  };
  std::vector<BotController*> cars;
  for (const Case& c : cases) cars.push_back(ride.Traffic().SpawnBot(c.x, c.ahead));
  // Read before the revive, which may move the bike across the road but not along it.
  float z = ride.Bike().GetPosition().z;
  ride.Bike().SetBikeHitsBot();
  EXPECT_EQ(ride.Bike().GetPosition().x, 1.9f);
  EXPECT_EQ(ride.Bike().GetPosition().z, z);
  for (size_t i = 0; i < cars.size(); ++i) {
    SCOPED_TRACE(std::to_string(cases[i].x) + " " + std::to_string(cases[i].ahead));
    ASSERT_NE(cars[i], nullptr);
    // Cleared cars are switched off rather than destroyed, so the pointers can still be used.
    EXPECT_EQ(cars[i]->gameObject()->activeSelf(), !cases[i].cleared);
  }
}

// A lens inside a car (the hood camera as the bike passes through one) sees no car model from inside.
TEST(CrashFlowTest, ACarIsNotDrawnWhileTheCameraIsInsideIt) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 1));
  ride.ClearTraffic();
  // One frame lets the camera take its place behind the bike before its position is read.
  ride.Frame();
  engine::GameObject* lens = engine::GameObject::Find("MoveCam")->GetComponent<CameraController>()->cam.Get();
  engine::Vec3 at = lens->transform().position();
  // SpawnBot counts from the bike, so the lens position is turned into a distance from it.
  BotController* car = ride.Traffic().SpawnBot(at.x, at.z - ride.Bike().GetPosition().z);
  ASSERT_NE(car, nullptr);
  // Stops the car, so it stays around the lens during the next frame.
  car->isPlay = false;
  ride.Frame();
  EXPECT_FALSE(car->model->activeSelf());
  car->transform().SetPosition(at + engine::Vec3{0, 0, 15});
  ride.Frame();
  EXPECT_TRUE(car->model->activeSelf());
  // A car back from the pool is drawn whatever the lens saw last.
  car->transform().SetPosition(at);
  ride.Frame();
  // No frame runs between this call and the check, so the reset itself has to show the model
  // again.
  car->ResetBotForPool();
  EXPECT_TRUE(car->model->activeSelf());
}
