/*
 * Calls single operations of the ride's controllers by hand and checks the state they leave
 * behind, from lives and camera shakes to traffic, markers and upgrade prices. The tests that need
 * a ride build their own sandbox, so nothing carries over between them. Time moves on through Run
 * and Frame: a value read right after a call is its immediate effect, and one read after a run is
 * what a timer or coroutine did later. Several tests spoil a field first, so that the operation
 * has something to restore.
 */
#include <gtest/gtest.h>

#include "RideSandbox.h"
#include "core/data/CheckPointModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "ride/BikeController.h"
#include "ride/BotController.h"
#include "ride/BotLightController.h"
#include "ride/BotSpawnController.h"
#include "ride/CameraController.h"
#include "ride/CheckPoint.h"
#include "ride/CollisionDetection.h"
#include "ride/FinishPoint.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/MapGenController.h"
#include "ride/MoveWithBike.h"
#include "ride/ParticleManager.h"
#include "ride/RideExtras.h"
#include "ride/SensorController.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/UpgradeItem.h"

namespace {

void Crash(RideSandbox& ride) {
  ride.Bike().currentSpeed = 120;
  ride.Bike().OnCrash();
}

}  // namespace

// With the lives switched on, an endless crash costs a life: with one left the bike is back 3 s
// later with 3 s less on the clock; the last life ends the ride 3 s after the crash.
TEST(EndlessLivesTest, ACrashCostsALifeAndTheLastOneEndsTheRide) {
  struct Case {
    int lives;
    bool revived;
  };
  for (const Case& c : {Case{2, true}, Case{1, false}, Case{0, false}}) {
    SCOPED_TRACE(c.lives);
    RideSandbox ride;
    ride.eng.Get<RideExtras>().lives = true;
    ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::ENDLESS));
    ride.ClearTraffic();
    ride.Calculator().bikeLife = c.lives;
    ride.Calculator().timeLeft = 60;
    Crash(ride);
    // The count has no floor: a ride that starts with 0 lives goes to -1 and ends like one that
    // had a single life left.
    EXPECT_EQ(ride.Calculator().bikeLife, c.lives - 1);
    // The 3 s come off at the crash itself, 60 to 57, before the wait. When the ride is going to
    // end the clock is left alone.
    EXPECT_EQ(ride.Calculator().timeLeft, c.revived ? 57 : 60);
    ride.Run(3.1f);
    EXPECT_EQ(ride.Level().IsRideEnded(), !c.revived);
    if (c.revived) {
      EXPECT_TRUE(ride.Bike().isPlay);
      EXPECT_TRUE(ride.record.Has("ShowIngameAnim:false"));
      EXPECT_FLOAT_EQ(ride.Bike().GetPosition().x, 1.9f);
    } else {
      EXPECT_TRUE(ride.record.Has("ShowRideResult"));
    }
  }
}

TEST(BikeOperationsTest, RealignReduceAndInvulnerable) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  BikeController& bike = ride.Bike();
  bike.currentGear = 3;
  bike.currentSpeed = 150;
  bike.currentStrafeSpeed = 1;
  bike.RealignCar();
  EXPECT_EQ(bike.carStatus, CarStatus::BLINKING);
  EXPECT_EQ(bike.currentSpeed, 20);
  EXPECT_EQ(bike.currentGear, 1);
  EXPECT_FALSE(bike.isChangingGear);
  // The strafe speed goes back to the bike's own handling value, not to a fixed number.
  EXPECT_EQ(bike.currentStrafeSpeed, bike.controllerData.handling);
  // The hit starts from the 20 that RealignCar set. One reading of 10 does not tell a halving from
  // a loss of ten, so keep the order if the speeds change.
  bike.ReduceSpeedHit();
  EXPECT_EQ(bike.currentSpeed, 10);
  // RealignCar has already left the bike blinking; without this reset the last check would pass
  // even if MakeInvulnerable did nothing.
  bike.carStatus = CarStatus::NORMAL;
  bike.MakeInvulnerable();
  EXPECT_EQ(bike.carStatus, CarStatus::BLINKING);
}

TEST(CameraOperationsTest, ShakesLiftStepsAndReset) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  CameraController& camera = *CameraController::Instance();
  engine::Transform& lens = camera.cam->transform();
  ride.Bike().isPlay = false;

  camera.angleTar = camera.angleDown;
  // Each call moves the target angle a step further, so it takes repeated calls, here over four
  // seconds, to come within 0.01 of the lift limit.
  for (int i = 0; i < 240; ++i) {
    ride.Frame();
    camera.FrontLiftChangeCam();
  }
  EXPECT_NEAR(camera.angleTar, -15.62f, 0.01f);
  camera.FrontDownChangeCam();
  // One call has to start the way back from the limit; it need not reach angleDown at once.
  EXPECT_GT(camera.angleTar, -15.62f);

  // The hit shake is played again every 0.04 s for the whole duration.
  camera.StartRoutine(camera.SheckCamHit1(1.0f));
  ride.Run(0.9f);
  EXPECT_TRUE(camera.shakeCam);
  // The end is checked at 1.7 s and not just after 1.0, since steps of 0.04 s do not fit whole
  // frames of 1/60 s and can add up to more than the nominal second.
  ride.Run(0.8f);
  EXPECT_FALSE(camera.shakeCam);

  // Stronger and longer with the speed: at 160 and above a full unit for 0.4 s.
  struct Case {
    float speed, seconds;
  };
  // 320 is twice the speed at which the shake peaks, so 0.4 s shows that the length is capped.
  // Each shake must still run 0.05 s before its time and be over 0.05 s after it.
  for (const Case& c : {Case{16, 0.2f}, Case{320, 0.4f}}) {
    SCOPED_TRACE(c.speed);
    engine::RoutineHandle shake = camera.StartRoutine(camera.shakeCamera(c.speed));
    ride.Run(c.seconds - 0.05f);
    EXPECT_TRUE(shake.Running());
    ride.Run(0.1f);
    EXPECT_FALSE(shake.Running());
  }

  lens.localPosition = {3, 3, 3};
  camera.resetCamera();
  EXPECT_EQ(lens.localPosition, engine::Vec3{});
  // No result is checked here; the call just has to return.
  camera.changeCamera();
}

TEST(TrafficOperationsTest, SettersDifficultySpeedChangeAndLights) {
  struct Level {
    float hardLv, offsetHard;
  };
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  // The cases fit 1 - hardLv held between -2 and 5: level -1 gives 2, level 4 would give -3 and
  // stays at -2, level -5 would give 6 and stays at 5.
  for (const Level& l : {Level{0, 1}, Level{4, -2}, Level{-5, 5}, Level{-1, 2}}) {
    ride.Traffic().SetHardLv(l.hardLv);
    EXPECT_EQ(ride.Traffic().offsetHard, l.offsetHard) << l.hardLv;
  }

  BotController* car = ride.Traffic().SpawnBot(1.9f, 100);
  car->SetOriginPos(5.4f);
  car->SetOriginSpeed(33);
  car->SetRoadType(ROAD_TYPE::TWO_LANE);
  car->SetLane(true);
  car->SetPlayState(false);
  EXPECT_EQ(car->moveVector.x, 5.4f);
  EXPECT_EQ(car->speedMax, 33);
  EXPECT_TRUE(car->isOnTwoLaneRoad);
  EXPECT_TRUE(car->isOppoLane);
  // The sensor keeps a lane flag of its own, so SetLane has to set both or car and sensor would
  // disagree about the direction.
  EXPECT_TRUE(car->sensorController->isOppoLane);
  EXPECT_FALSE(car->isPlay);

  // With play switched off above, this speed has to outlast the frame below, which supplies the
  // time step: 10 + (30 - 10) * 6 / 60 = 12.
  car->curSpeedZ = 10;
  ride.Frame();
  car->ChangingSpeed(30, 6);  // a frame of 1/60 s at rate 6: a tenth of the way
  EXPECT_NEAR(car->curSpeedZ, 12, 0.01f);

  BotLightController& lights = *car->lightController;
  car->OnAlertFront();
  EXPECT_TRUE(lights.isFrontAlert);
  lights.StopAllLight();
  EXPECT_FALSE(lights.isFrontAlert || lights.isLeftTurn || lights.isRightTurn || lights.isWarning);
  lights.StartAllLight();
  // isWarning is not part of this check, so the test does not settle what StartAllLight does with
  // it.
  EXPECT_TRUE(lights.isFrontAlert && lights.isLeftTurn && lights.isRightTurn);
  lights.StopAllLight();
  lights.StartFrontLight();
  EXPECT_TRUE(lights.isFrontAlert);

  auto* collision = car->gameObject()->GetComponentInChildren<CollisionDetection>();
  // Lowered by hand, or the check after ResetDetect could pass on a flag that was up all along.
  collision->isFirstHit = false;
  collision->ResetDetect();
  EXPECT_TRUE(collision->isFirstHit);
}

TEST(RoadOperationsTest, CheckpointsAlongTheRoadEndWithAFinishLine) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  MapGenController& map = *MapGenController::Instance();
  map.ClearPointHolder();
  // The old markers must be gone before the new ones are counted, so a frame runs between clearing
  // and generating.
  ride.Frame();
  map.GenPointRFMode({{1, 0.5f, 10}, {2, 1, 10}, {3, 2, 0}});
  engine::GameObject* holder = map.checkPointHolder.Get();
  ASSERT_EQ(holder->childCount(), 3u);
  struct Marker {
    float z;
    bool finish;
  };
  // Each z is the entry's second value times 1785: 0.5 gives 892.5 and 2 gives 3570. The last
  // entry, which is also the one with a third value of 0, becomes the finish line in place of a
  // checkpoint.
  const Marker markers[] = {{892.5f, false}, {1785, false}, {3570, true}};
  for (size_t i = 0; i < 3; ++i) {
    engine::GameObject* marker = holder->GetChild(i);
    EXPECT_FLOAT_EQ(marker->transform().position().z, markers[i].z);
    EXPECT_EQ(marker->GetComponent<FinishPoint>() != nullptr, markers[i].finish);
    EXPECT_EQ(marker->GetComponent<CheckPoint>() != nullptr, !markers[i].finish);
  }
  int before = ride.Calculator().curCheckPoint;
  holder->GetChild(0)->GetComponent<CheckPoint>()->OnCollide(nullptr);
  EXPECT_EQ(ride.Calculator().curCheckPoint, before + 1);

  // Both fields are moved off their start values first, so the checks prove that ResetState wrote
  // them.
  map.mapCurIndex = 7;
  map.isFirstPart = false;
  map.ResetState();
  EXPECT_EQ(map.mapCurIndex, 0);
  EXPECT_TRUE(map.isFirstPart);
}

TEST(RoadOperationsTest, ARegisteredParticleServesItsTypeWhenNoneWasKnown) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  ParticleManager& particles = *ParticleManager::Instance();
  // Playing a type with no particle behind it is logged and does not stop the ride.
  particles.PlayParticle(ParticleType::BikeUpgrade, {});
  EXPECT_TRUE(ride.log.Contains("Particle 'BikeUpgrade' not found."));
  engine::GameObject* copy = engine::GameObject::Create("Upgrade", particles.Holder.Get());
  auto* effect = copy->AddComponent<engine::ParticleSystem>();
  // Switched off so that being active afterwards can be traced to PlayParticle.
  copy->SetActive(false);
  particles.RegisterParticle(ParticleType::BikeUpgrade, effect);
  particles.PlayParticle(ParticleType::BikeUpgrade, {1, 2, 3});
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->transform().position(), (engine::Vec3{1, 2, 3}));
}

TEST(LevelOperationsTest, InterCrashLevelDataAndCountResume) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 2));
  LevelController& level = ride.Level();
  EXPECT_EQ(level.getDataLevelMode(), level.level);
  int needed = ride.Data().Remote().InterCrash;
  struct Case {
    int losses;
    bool inter;
  };
  // The threshold counts as reached at the value itself and stays reached beyond it: a test for
  // equality would fail the third case.
  for (const Case& c : {Case{needed - 1, false}, Case{needed, true}, Case{needed + 1, true}}) {
    level.totalLose = c.losses;
    EXPECT_EQ(level.IsInterCrash(), c.inter) << c.losses;
  }

  ride.Run(1);
  level.OnPause();
  // Drops the calls recorded so far, so that AnimResume must come from CountResume. It is found
  // before any frame runs, thus in the routine's first step.
  ride.record.calls.clear();
  level.StartRoutine(level.CountResume());
  EXPECT_TRUE(ride.record.Has("AnimResume"));
  ride.Frame();
  ride.Frame();
  EXPECT_TRUE(ride.Bike().isPlay);
}

TEST(BikeCompanionsTest, AFollowerKeepsItsOffsetFromTheBike) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  auto* follower = engine::GameObject::Create("Follower")->AddComponent<MoveWithBike>();
  follower->bike = engine::Ref<BikeController>(&ride.Bike());
  ride.Bike().isPlay = false;
  ride.Bike().transform().SetPosition({3, 0, 250});
  ride.Run(0.1f);
  // The offset is (-4.1, 5.1, 191), so z is 250 + 191 = 441. The comparison is exact, hence x is
  // written as the float subtraction and not as -1.1.
  EXPECT_EQ(follower->transform().position(), (engine::Vec3{3 - 4.1f, 5.1f, 441}));
}

TEST(InputOperationsTest, DriveTypeAndSteering) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  InputController& input = ride.Input();
  input.SetDriveType(ControllMode::Tilt);
  EXPECT_EQ(input.driveType, ControllMode::Tilt);
  struct Case {
    bool left, right, steer;
  };
  // Left and right together still count as steering; they do not cancel out.
  for (const Case& c :
       {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}, Case{true, true, true}}) {
    input.SteerLeftPressed(c.left);
    input.SteerRightPressed(c.right);
    EXPECT_EQ(input.IsSteer(), c.steer);
  }
}

TEST(UpgradeItemTest, PricesValuesAndTheTopLevel) {
  UpgradeItem item("Speed");
  EXPECT_EQ(item.name, "Speed");
  EXPECT_FLOAT_EQ(item.ValueStep(), 2);
  struct Case {
    int level;
    int price;
    int rewardPoint;
    float current, next;
    bool max;
  };
  // Level 3 costs 1000 + 3 * 100 = 1300, earns 3 * 50 = 150 points and gives 250 + 3 * 2 = 256. At
  // the top level NextValue still goes on to 272, above MaxValue, so callers have to ask IsMax.
  const Case cases[] = {
      {0, 1000, 0, 250, 252, false}, {3, 1300, 150, 256, 258, false}, {10, 2000, 500, 270, 272, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(item.Price(c.level), c.price);
    EXPECT_EQ(item.RewardPoint(c.level), c.rewardPoint);
    EXPECT_FLOAT_EQ(item.CurrentValue(c.level), c.current);
    EXPECT_FLOAT_EQ(item.NextValue(c.level), c.next);
    EXPECT_FLOAT_EQ(item.ChangedValue(c.level), 2);
    EXPECT_EQ(item.IsMax(c.level), c.max);
  }
  EXPECT_FLOAT_EQ(item.MaxValue(), 270);
  // The scale applies to the step part and not to the base of 1000. The sum is 1049.5, and
  // rounding to the nearest would give 1050.
  item.priceScale = 1.5f;
  item.priceStep = 33;
  EXPECT_EQ(item.Price(1), 1049);  // floor(1.5 * 33 + 1000)
}
