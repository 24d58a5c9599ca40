/*
 * Checks how a single traffic car behaves: braking behind another car, changing lanes, meeting the
 * bike head-on and coming back from the pool. Most tests use a fixture that starts a relax ride
 * without traffic, so the only cars on the road are those the test places. A test sets the car's
 * state or calls a turn method, lets frames pass, and reads the flags of the car and of its sensor
 * and lights. Lanes are given by their x: -5.4, -1.9, 1.9 and 5.4.
 */
#include <gtest/gtest.h>

#include "RideSandbox.h"
#include "engine/core/GameObject.h"
#include "ride/BikeController.h"
#include "ride/BotController.h"
#include "ride/BotLightController.h"
#include "ride/BotSpawnController.h"
#include "ride/CollisionDetection.h"
#include "ride/SensorController.h"
#include "ride/progression/IngameCalculator.h"

namespace {

class TrafficCarTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ride.StartEmptyRoad()); }

  // A car on the lane at x, distance ahead of the bike, cruising at speed, that does not change
  // lane by itself.
  BotController* Car(float x, float distance, float speed) {
    // SpawnBot derives the cruising speed from the bike's, so both speeds are overwritten to get
    // known numbers. Clearing isChangeTurn stops only the car's own lane changes; LeftTurn and
    // RightTurn still work.
    BotController* car = ride.Traffic().SpawnBot(x, distance);
    car->speedMax = speed;
    car->curSpeedZ = speed;
    car->isChangeTurn = false;
    return car;
  }

  RideSandbox ride;
};

}  // namespace

TEST_F(TrafficCarTest, ACarAheadMakesTheCarBehindBrake) {
  BotController* follower = Car(1.9f, 150, 30);
  Car(1.9f, 190, 10);
  ride.Run(0.2f);
  EXPECT_TRUE(follower->sensorController->brake);
  EXPECT_TRUE(follower->isBrake);
  EXPECT_TRUE(follower->lightController->Brake->activeSelf());
  // One step from 30 to 25, although the brake may be held for several of the 12 frames.
  EXPECT_EQ(follower->speedMax, 25);
}

TEST_F(TrafficCarTest, EachBrakeCostsFiveOfCruisingSpeedDownToTheMinimum) {
  BotController* car = Car(5.4f, 150, 30);
  std::vector<float> cruising;
  for (int i = 0; i < 6; ++i) {
    car->sensorController->brake = true;
    ride.Frame();
    // The brake must be released for a frame, as only a new press costs speed: 30 goes to 25, 20,
    // 15 and 10, and the last two presses leave it at 10.
    car->sensorController->brake = false;
    ride.Frame();
    cruising.push_back(car->speedMax);
  }
  EXPECT_EQ(cruising, (std::vector<float>{25, 20, 15, 10, 10, 10}));
  EXPECT_FALSE(car->isBrake);
}

TEST(TrafficLaneTest, NeighbourLanes) {
  struct Case {
    float x;
    bool twoWay;
    float left;
    float right;
  };
  // At the road's edge a lane is its own neighbour, as 1.9 is to the left on a two-way road, where
  // the centre line may not be crossed. An x that is no lane, such as 3.0, gives 0.
  const Case cases[] = {
      {5.4f, false, 1.9f, 5.4f},    {1.9f, false, -1.9f, 5.4f},  {1.9f, true, 1.9f, 5.4f},
      {-1.9f, false, -5.4f, 1.9f}, {-5.4f, false, -5.4f, -1.9f}, {3.0f, false, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BotController::LeftNeighbour(c.x, c.twoWay), c.left) << c.x;
    EXPECT_EQ(BotController::RightNeighbour(c.x), c.right) << c.x;
  }
}

TEST_F(TrafficCarTest, ALaneChangeEasesAcrossInFourSecondsAndIgnoresRequestsMeanwhile) {
  BotController* car = Car(1.9f, 150, 20);
  car->LeftTurn();  // one-way road: over the centre line
  ASSERT_TRUE(car->isTurnLeft);
  EXPECT_TRUE(car->lightController->isLeftTurn);
  ride.Run(2);
  // Half of the four seconds puts the car midway between 1.9 and -1.9, at 0.
  EXPECT_NEAR(car->transform().position().x, 0, 0.05f);
  car->RightTurn();
  EXPECT_FALSE(car->isTurnRight);
  ride.Run(2.1f);
  EXPECT_EQ(car->moveVector.x, -1.9f);
  EXPECT_FALSE(car->isTurnLeft);
  EXPECT_FALSE(car->lightController->isLeftTurn);
}

TEST_F(TrafficCarTest, ACarBesideBlocksTheTurn) {
  BotController* car = Car(1.9f, 150, 20);
  Car(5.4f, 152, 20);
  // The sensors need a frame to notice the car alongside before the turn is asked for.
  ride.Frame();
  car->RightTurn();
  EXPECT_FALSE(car->isTurnRight);
  EXPECT_EQ(car->moveVector.x, 1.9f);
}

TEST(TrafficOncomingTest, AnOncomingCarNeverTurnsNorBrakesButFlashesAndHootsOnceAtTheBike) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::RELAX, ROAD_TYPE::TWO_LANE, 0));
  BotController* oncoming = ride.Traffic().SpawnBot(-1.9f, 80);
  oncoming->isChangeTurn = false;
  ride.Traffic().SpawnBot(-1.9f, 50)->isChangeTurn = false;  // a car in its way
  oncoming->LeftTurn();
  oncoming->RightTurn();
  oncoming->AutoTurn();
  EXPECT_FALSE(oncoming->changingLane());

  // The bike crosses over into the oncoming lane, ahead of the car.
  engine::Vec3 p = ride.Bike().GetPosition();
  ride.Bike().transform().SetPosition({-1.9f, p.y, p.z});
  // Both cars drive through the bike's position; with scoring stopped, the contact does not end
  // the ride.
  ride.Calculator().StopCalculate();
  ride.Run(1.5f);
  EXPECT_FALSE(oncoming->isBrake);
  EXPECT_TRUE(oncoming->lightController->isFrontAlert);
  const std::string horn = "PlaySound:" + std::to_string(static_cast<int>(Sound::HornBOT));
  EXPECT_EQ(ride.record.Count(horn), 2);  // once for each of the two cars
  ride.Run(2);
  EXPECT_EQ(ride.record.Count(horn), 2);
}

TEST(TrafficTimeTrialTest, AutoTurnSwapsTheTwoOwnLanes) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::TIME_TRIAL, 1));
  BotController* inner = ride.Traffic().SpawnBot(1.9f, 150);
  // The cars are 70 apart, so neither blocks the other's turn.
  BotController* outer = ride.Traffic().SpawnBot(5.4f, 220);
  inner->AutoTurn();
  outer->AutoTurn();
  EXPECT_TRUE(inner->isTurnRight);
  EXPECT_TRUE(outer->isTurnLeft);
}

TEST_F(TrafficCarTest, AReusedCarComesBackAsNew) {
  BotController* car = Car(1.9f, 150, 20);
  auto* body = car->gameObject()->GetComponentInChildren<CollisionDetection>();
  // Dirties the state that reuse has to reset: a spent first hit, a stopped car and a lane change
  // one second into its four.
  body->isFirstHit = false;
  car->StopMove();
  car->LeftTurn();
  ride.Run(1);
  ASSERT_TRUE(car->changingLane());

  // Far behind the bike: back to the pool, then out again on another lane.
  engine::Vec3 p = car->transform().position();
  car->transform().SetPosition({p.x, p.y, ride.Bike().GetPosition().z - 30});
  ride.Run(0.05f);
  ASSERT_FALSE(car->gameObject()->activeSelf());
  BotController* again = nullptr;
  // The pool may hand out another car first, so spawning repeats until this one returns, at most
  // 20 times.
  for (int i = 0; i < 20 && again != car; ++i) again = ride.Traffic().SpawnBot(5.4f, 200);
  ASSERT_EQ(again, car);
  EXPECT_FALSE(car->isStopMove);
  EXPECT_FALSE(car->changingLane());
  EXPECT_TRUE(body->isFirstHit);
  // A reused car starts at its cruising speed, unlike a newly built one, which sets off at 12.
  EXPECT_EQ(car->curSpeedZ, car->speedMax);
  EXPECT_FALSE(car->lightController->isWarning);
  EXPECT_FALSE(car->sensorController->brake);
  ride.Run(1);
  // Still in the new lane after a second, so the old lane change did not resume.
  EXPECT_EQ(car->moveVector.x, 5.4f);
}
