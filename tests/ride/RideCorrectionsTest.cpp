#include <gtest/gtest.h>

#include "RideSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "ride/BikeController.h"
#include "ride/BotController.h"
#include "ride/BotDespawner.h"
#include "ride/BotLightController.h"
#include "ride/BotSpawnController.h"
#include "ride/HandAnimController.h"
#include "ride/LevelController.h"
#include "ride/SensorController.h"

// A new car sets off at 12 and approaches its cruising speed; a car taken again from its pool
// starts at its cruising speed (not at the speed its last ride left it with).
TEST(RideCorrectionsTest, ANewCarStartsAtTwelveAndAReusedOneAtItsCruisingSpeed) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  ride.Bike().currentSpeed = 200;
  BotController* fresh = ride.Traffic().SpawnBot(1.9f, 100);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->curSpeedZ, 12);
  EXPECT_GE(fresh->speedMax, 40);
  ride.Bike().isPlay = false;
  fresh->isChangeTurn = false;
  ride.Run(1);
  EXPECT_GT(fresh->curSpeedZ, 12);
  EXPECT_LT(fresh->curSpeedZ, fresh->speedMax);

  fresh->StopMove();
  ride.Run(2);
  fresh->ResetBotForPool();
  fresh->GetComponent<BotDespawner>()->Despawn();
  std::vector<BotController*> reused;
  for (int i = 0; i < 12 && (reused.empty() || reused.back() != fresh); ++i) {
    reused.push_back(ride.Traffic().SpawnBot(1.9f, 100));
  }
  ASSERT_EQ(reused.back(), fresh);
  EXPECT_EQ(fresh->curSpeedZ, fresh->speedMax);
}

// A lane change is its own animation: it goes on while the ride is paused.
TEST(RideCorrectionsTest, ALaneChangeGoesOnWhileTheRideIsPaused) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  BotController* car = ride.Traffic().SpawnBot(5.4f, 150);
  car->isChangeTurn = false;
  car->LeftTurn();
  ASSERT_TRUE(car->isTurnLeft);
  ride.Level().OnPause();
  ASSERT_FALSE(car->isPlay);
  float z = car->transform().position().z;
  ride.Run(4.2f);
  EXPECT_FLOAT_EQ(car->moveVector.x, 1.9f);
  EXPECT_FALSE(car->isTurnLeft);
  EXPECT_EQ(car->transform().position().z, z);  // a stopped car does not drive
}

// The clutch shows whenever the speed passes the top gear's mark, though there is no gear left.
TEST(RideCorrectionsTest, TheGearRoutineRestartsAtTheTopGearWhenTheSpeedTestPasses) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  BikeController& bike = ride.Bike();
  engine::Animator& leftHand = *HandAnimController::Instance()->leftHand;
  int top = bike.controllerData.maxEngineGear;
  ride.Throttle(true);
  ride.Run(0.1f);
  struct Case {
    float overTop;
    bool clutch;
  };
  for (const Case& c : {Case{-5, false}, Case{10, true}}) {
    SCOPED_TRACE(c.overTop);
    bike.currentGear = top;
    leftHand.SetBool("activateClutch", false);
    bike.currentSpeed = bike.controllerData.maxSpeed + c.overTop;  // above the last mark: a nitro
    ride.Frame();
    EXPECT_EQ(bike.currentGear, top);
    EXPECT_EQ(leftHand.GetBool("activateClutch"), c.clutch);
  }
}

// An oncoming car that has seen the bike ahead keeps flashing once the bike has passed.
TEST(RideCorrectionsTest, TheFrontAlertStaysOnceTheBikeWasSeen) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::ENDLESS, ROAD_TYPE::TWO_LANE));
  ride.ClearTraffic();
  BotController* car = ride.Traffic().SpawnBot(-1.9f, 60);
  ASSERT_TRUE(car->isOppoLane);
  car->isChangeTurn = false;
  car->transform().SetPosition({1.9f, 0, ride.Bike().GetPosition().z + 60});
  car->moveVector.x = 1.9f;
  ride.Run(0.3f);
  ASSERT_TRUE(car->sensorController->alertFront);
  car->moveVector.x = -5.4f;  // the bike is no longer ahead of it
  ride.Run(0.5f);
  EXPECT_TRUE(car->sensorController->alertFront);
  EXPECT_TRUE(car->lightController->isFrontAlert);
}
