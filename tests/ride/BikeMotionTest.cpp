/*
 * Tests how the bike rides when nothing else is on the road: gears, brakes, steering, wheelies and
 * the road edge. Ride retunes the current bike's model and then starts the road; the tests press
 * controls or set the speed and position directly, and step the sandbox frame by frame. Coasting
 * takes 5 off the speed per second, which is why 5 * kFrame turns up in the expected values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RideSandbox.h"
#include "ride/BikeController.h"
#include "ride/CameraController.h"
#include "ride/InputController.h"
#include "ride/progression/IngameCalculator.h"

using engine::Vec3;

namespace {

// The new player's bike retuned, alone on an empty road.
class BikeMotionTest : public ::testing::Test {
 protected:
  void Ride(int gears, int topSpeed) {
    // The model has to be changed before the road starts, because the bike builds its gear table
    // from it then.
    Orvane::BikeModel& model = ride.CurrentBike();
    model.maxEngineGear = gears;
    model.SpeedBase = topSpeed;
    model.PowerBase = 40;
    model.BrakeBase = 40;
    ASSERT_TRUE(ride.StartEmptyRoad());
  }
  BikeController& bike() { return ride.Bike(); }
  // Moves the bike across the road only; height and distance stay as they are.
  void PlaceAt(float x) {
    Vec3 p = bike().GetPosition();
    bike().transform().SetPosition({x, p.y, p.z});
  }

  RideSandbox ride;
};

}  // namespace

TEST(BikeGearTableTest, TheGearTableSplitsTheTopSpeedEvenly) {
  struct Case {
    int gears;
    int topSpeed;
    std::vector<float> speedAtGears;
  };
  // Entry 0 is standstill and the last is the top speed, with gears + 1 equal steps between: 200 /
  // 5 = 40 and 150 / 3 = 50. A single gear is the exception: it starts at 20, not at 70.
  const Case cases[] = {
      {4, 200, {0, 40, 80, 120, 160, 200}},
      {2, 150, {0, 50, 100, 150}},
      {1, 140, {0, 20, 140}},
  };
  for (const Case& c : cases) {
    RideSandbox local;
    local.CurrentBike().maxEngineGear = c.gears;
    local.CurrentBike().SpeedBase = c.topSpeed;
    ASSERT_TRUE(local.StartEmptyRoad());
    EXPECT_EQ(local.Bike().speedAtGears, c.speedAtGears) << c.gears << " gears";
    EXPECT_EQ(local.Bike().maxRPM, 5500);
  }
}

TEST_F(BikeMotionTest, AHeldThrottleShiftsUpThroughTheGearsAndSettlesJustBelowTopSpeed) {
  Ride(4, 200);
  ride.Throttle(true);
  std::vector<float> shiftSpeeds;
  int gear = bike().currentGear;
  // Forty seconds is long enough to pass through all the gears and settle, so the checks after the
  // loop see the final speed.
  while (ride.eng.time().time < 40) {
    ride.Frame();
    if (bike().currentGear != gear) {
      gear = bike().currentGear;
      shiftSpeeds.push_back(bike().currentSpeed);
    }
  }
  ASSERT_EQ(shiftSpeeds.size(), 3u);
  for (size_t i = 0; i < shiftSpeeds.size(); ++i) {
    // Gives 80, 120 and 160, the table's starts of gears 2, 3 and 4. The speed is read after the
    // frame that shifted, hence up to 1 above.
    float threshold = 80.0f + 40.0f * static_cast<float>(i);
    EXPECT_GT(shiftSpeeds[i], threshold);
    EXPECT_LT(shiftSpeeds[i], threshold + 1);
  }
  // Coasting still takes its share each frame at the top.
  EXPECT_NEAR(bike().currentSpeed, 200 - 5 * RideSandbox::kFrame, 1e-3f);
  EXPECT_FALSE(bike().isChangingGear);
}

TEST_F(BikeMotionTest, WithoutThrottleTheBikeShiftsDownTwentyBelowTheGearStart) {
  Ride(4, 200);
  ride.Throttle(true);
  ASSERT_TRUE(ride.RunUntil([&] { return bike().currentGear == 2; }, 10));
  ride.Throttle(false);
  ASSERT_TRUE(ride.RunUntil([&] { return bike().currentGear == 1; }, 20));
  // Second gear starts at 80, so the shift down comes at 80 - 20 = 60. The gap keeps the bike from
  // flipping between two gears around one speed.
  EXPECT_LT(bike().currentSpeed, 60);
  EXPECT_GT(bike().currentSpeed, 59.8f);
}

TEST(BikeBrakeTest, BrakingStopsAtBaseSpeedUnlessTheBikeTookASmallHit) {
  struct Case {
    CarStatus status;
    bool belowBase;
  };
  // Both brake from 60 for three seconds. The normal bike stops at exactly 20, while the one with
  // a small hit goes on below it.
  for (Case c : {Case{CarStatus::NORMAL, false}, Case{CarStatus::SMALL_HIT, true}}) {
    RideSandbox local;
    ASSERT_TRUE(local.StartEmptyRoad());
    local.Bike().currentSpeed = 60;
    local.Bike().carStatus = c.status;
    local.Brake(true);
    local.Run(3);
    if (c.belowBase) {
      EXPECT_LT(local.Bike().currentSpeed, 20);
    } else {
      EXPECT_EQ(local.Bike().currentSpeed, 20);
    }
  }
}

TEST_F(BikeMotionTest, HardSteeringHalvesTheGainFromThirdGearOn) {
  Ride(4, 200);
  bike().currentGear = 3;
  // Within third gear's range, where the gear holds on the throttle.
  const float start = bike().speedAtGears[3] + 5;
  bike().currentSpeed = start;
  ride.Throttle(true);
  ride.Frame();
  float straightGain = bike().currentSpeed - start;
  ride.Input().SteerRightPressed(true);
  // The steering angle builds up over several frames, so the second measurement waits until the
  // steering is hard enough to count.
  ride.RunUntil([] { return InputController::steeringAngle > 0.3f; }, 1);
  float before = bike().currentSpeed;
  ride.Frame();
  float steeredGain = bike().currentSpeed - before;
  float coasting = 5 * RideSandbox::kFrame;
  // A frame's change is the throttle's gain less the coasting loss. Just the gain is halved, so
  // the loss is added back on both sides before comparing.
  EXPECT_NEAR(steeredGain + coasting, (straightGain + coasting) * 0.5f, 1e-3f);
}

TEST_F(BikeMotionTest, AWheelieHeldPastSevenTenthsCountsAndComesDownOnRelease) {
  Ride(4, 200);
  ride.Input().FrontLiftPressed(true);
  ride.Run(0.6f);
  EXPECT_FALSE(bike().frontLifted);
  ride.Run(0.2f);
  EXPECT_TRUE(bike().frontLifted);
  ride.Run(0.5f);
  // The front came up between 0.6 and 0.8 seconds and it is now 1.3, so the first count arrives
  // before a full second in the air.
  EXPECT_EQ(bike().frontLiftDuration, 1);
  EXPECT_TRUE(ride.record.Has("CountDownLift"));

  ride.Input().FrontLiftPressed(false);
  ASSERT_TRUE(ride.RunUntil([&] { return !bike().frontLifted; }, 1));
  EXPECT_EQ(bike().frontLiftDuration, 0);
  EXPECT_TRUE(ride.record.Has("RefillLift"));
  EXPECT_TRUE(ride.record.Has("PlaySound:" + std::to_string(static_cast<int>(Sound::End_Wheelie))));
}

TEST_F(BikeMotionTest, AWheelieLetGoEarlySinksSlowlyWithoutCounting) {
  Ride(4, 200);
  ride.Input().FrontLiftPressed(true);
  // Half a second is short of the lift point, though the front has already risen a little.
  ride.Run(0.5f);
  ride.Input().FrontLiftPressed(false);
  float angle = bike().frontLiftAngle;
  ASSERT_GT(angle, 0.1f);
  bool everLifted = false;
  ride.RunUntil(
      [&] {
        // Collected on every frame, since a brief lift on the way down would be missed by a check
        // at the end.
        everLifted |= bike().frontLifted;
        return !bike().frontLiftDowning;
      },
      10);
  EXPECT_FALSE(everLifted);
  EXPECT_EQ(bike().frontLiftAngle, 0);
  EXPECT_FALSE(ride.record.Has("CountDownLift"));
}

TEST_F(BikeMotionTest, TheWheelieWaitsWhileItsGaugeRefills) {
  Ride(4, 200);
  ride.Calculator().isLiftRefill = true;
  ride.Input().FrontLiftPressed(true);
  // Well past the time at which the front lifts in the test above, so it is the refill that holds
  // it down.
  ride.Run(1.2f);
  EXPECT_FALSE(bike().frontLifting);
  EXPECT_FALSE(bike().frontLifted);
}

TEST_F(BikeMotionTest, TheRoadEdgeSlowsASlowBikeOnceUntilItMovesBackInside) {
  Ride(4, 200);
  // Just under crash speed, so the edge costs speed instead of crashing the bike; the next test
  // uses 85.
  bike().currentSpeed = 79;
  PlaceAt(6.9f);
  ride.Frame();
  EXPECT_NEAR(bike().GetPosition().x, 6.6f, 1e-4f);  // 7 less half the bike's width
  EXPECT_NEAR(bike().currentSpeed, 79 - 5 * RideSandbox::kFrame - 15, 1e-3f);
  EXPECT_TRUE(CameraController::Instance()->shakeCam);
  EXPECT_TRUE(CameraController::Instance()->isShakeStrong);

  float afterHit = bike().currentSpeed;
  // Outside again without having moved back in: the bike is still held at the edge, but loses no
  // further 15, only the coasting share.
  PlaceAt(6.9f);
  ride.Frame();
  EXPECT_NEAR(bike().currentSpeed, afterHit - 5 * RideSandbox::kFrame, 1e-3f);

  PlaceAt(6.35f);  // 0.25 inside: armed again
  ride.Frame();
  EXPECT_TRUE(bike().canHitRoadSide);
  // The left edge mirrors the right one, and the hit disarms the check again.
  PlaceAt(-7);
  ride.Frame();
  EXPECT_NEAR(bike().GetPosition().x, -6.6f, 1e-4f);
  EXPECT_FALSE(bike().canHitRoadSide);
  EXPECT_NE(bike().carStatus, CarStatus::CRASHED);
}

TEST_F(BikeMotionTest, TheRoadEdgeCrashesABikeAtCrashSpeed) {
  Ride(4, 200);
  bike().currentSpeed = 85;
  PlaceAt(6.9f);
  ride.Frame();
  EXPECT_EQ(bike().carStatus, CarStatus::CRASHED);
}

TEST(BikeTimeTrialTest, TheBikeKeepsToItsOwnSideOfTheRoad) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::TIME_TRIAL, 1));
  ride.Bike().currentSpeed = 40;
  Vec3 p = ride.Bike().GetPosition();
  ride.Bike().transform().SetPosition({-1, p.y, p.z});
  ride.Frame();
  // In a time trial the bike is held between 0.3 and 7, so it cannot enter the oncoming half.
  EXPECT_NEAR(ride.Bike().GetPosition().x, 0.3f, 1e-4f);
  ride.Bike().transform().SetPosition({7.5f, p.y, p.z});
  ride.Frame();
  EXPECT_NEAR(ride.Bike().GetPosition().x, 7.0f, 1e-4f);
}
