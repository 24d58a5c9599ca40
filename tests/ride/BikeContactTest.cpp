/*
 * Checks what happens when the bike touches, passes or honks at a traffic car. The tests clear the
 * generated traffic and place their own cars; most contacts are made by calling the car's
 * collision handler with the bike, so the result does not depend on the physics step, while a few
 * tests let the bike really ride. Sounds and other outside calls are read back as strings from the
 * sandbox's record.
 */
#include <gtest/gtest.h>

#include "RideSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "ride/BikeController.h"
#include "ride/BotController.h"
#include "ride/BotSpawnController.h"
#include "ride/CollisionDetection.h"
#include "ride/InputController.h"
#include "ride/progression/IngameCalculator.h"

using engine::Vec3;

namespace {

std::string SoundCall(Sound sound) { return "PlaySound:" + std::to_string(static_cast<int>(sound)); }

// An endless ride on a two-way road, scored, with the road cleared of traffic.
class BikeContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Done in SetUp because a fatal assertion returns from its function and cannot be used in a
    // constructor.
    ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::ENDLESS, ROAD_TYPE::TWO_LANE));
    ride.ClearTraffic();
  }
  BikeController& bike() { return ride.Bike(); }
  // The distance is counted from the bike along the road. Both speeds get the same value, so the
  // car starts at its own limit.
  BotController* Car(float x, float distance, float speed = 20) {
    BotController* car = ride.Traffic().SpawnBot(x, distance);
    car->speedMax = speed;
    car->curSpeedZ = speed;
    car->isChangeTurn = false;
    return car;
  }
  CollisionDetection& Body(BotController* car) { return *car->gameObject()->GetComponentInChildren<CollisionDetection>(); }
  void Hit(BotController* car) { Body(car).OnCollide(bike().gameObject()); }

  RideSandbox ride;
};

}  // namespace

TEST(BikeCollisionTest, TheCollisionOutcomeFollowsSpeedDirectionShieldAndStatus) {
  enum class Outcome { LightHit, Crash, ShieldUsed, Nothing };
  struct Case {
    const char* name;
    float speed;
    bool oncoming;
    bool shield;
    CarStatus status;
    bool scoring;
    Outcome outcome;
  };
  // The pairs mark the borders: 80 is still a light hit and 80.5 a crash, while an oncoming car
  // crashes the bike even at 25.
  const Case cases[] = {
      {"at crash speed", 80, false, false, CarStatus::NORMAL, true, Outcome::LightHit},
      {"just above crash speed", 80.5f, false, false, CarStatus::NORMAL, true, Outcome::Crash},
      {"oncoming, slowly", 25, true, false, CarStatus::NORMAL, true, Outcome::Crash},
      {"shielded, fast", 150, false, true, CarStatus::NORMAL, true, Outcome::ShieldUsed},
      {"blinking, fast", 150, false, false, CarStatus::BLINKING, true, Outcome::Nothing},
      {"not scoring", 150, false, false, CarStatus::NORMAL, false, Outcome::Nothing},
  };
  for (const Case& c : cases) {
    // A new sandbox for each row, so a crash or a used shield cannot leak into the next.
    RideSandbox local;
    ASSERT_TRUE(local.StartRoadRide(MODE_TYPE::ENDLESS, ROAD_TYPE::TWO_LANE));
    local.ClearTraffic();
    // The sign of x picks the side: negative is the oncoming half. At 100 ahead the car is out of
    // reach, so the call below is the only contact.
    BotController* car = local.Traffic().SpawnBot(c.oncoming ? -1.9f : 1.9f, 100);
    BikeController& b = local.Bike();
    b.currentSpeed = c.speed;
    b.isActiveShield = c.shield;
    b.carStatus = c.status;
    if (!c.scoring) local.Calculator().StopCalculate();
    car->gameObject()->GetComponentInChildren<CollisionDetection>()->OnCollide(b.gameObject());

    SCOPED_TRACE(c.name);
    // Each check compares with whether the row expects that outcome, so every row also proves that
    // the other outcomes did not happen.
    EXPECT_EQ(b.carStatus == CarStatus::CRASHED, c.outcome == Outcome::Crash);
    EXPECT_EQ(car->isStopMove, c.outcome == Outcome::LightHit);
    // A light hit cuts the speed to 10; the other outcomes, a crash included, leave it alone at
    // this moment.
    EXPECT_EQ(b.currentSpeed, c.outcome == Outcome::LightHit ? 10 : c.speed);
    // Off in every row: used up where it was on, never on elsewhere.
    EXPECT_EQ(b.isActiveShield, false);
    EXPECT_EQ(local.record.Has(SoundCall(Sound::HornCrash1)) || local.record.Has(SoundCall(Sound::HornCrash2)),
              c.outcome == Outcome::LightHit);
  }
}

TEST_F(BikeContactTest, ASecondLightHitOnTheSameCarPutsTheBikeBackOnTheInnerLaneBlinking) {
  BotController* car = Car(5.4f, 30);
  Vec3 p = bike().GetPosition();
  bike().transform().SetPosition({4.5f, p.y, p.z});
  bike().currentSpeed = 60;
  Hit(car);
  EXPECT_EQ(bike().carStatus, CarStatus::NORMAL);
  // The first hit slowed the bike, so the speed is restored to make the second hit just as light
  // as the first.
  bike().currentSpeed = 60;
  Hit(car);
  EXPECT_EQ(bike().carStatus, CarStatus::BLINKING);
  EXPECT_EQ(bike().GetPosition().x, 1.9f);
  EXPECT_EQ(bike().currentSpeed, 10);
  // The meshes are in a hidden phase at 0.15 seconds; by 1.6 in total the blinking is over and
  // they show again.
  ride.Run(0.15f);
  ASSERT_FALSE(bike().meshes.empty());
  EXPECT_FALSE(bike().meshes.front()->enabled());
  ride.Run(1.45f);
  EXPECT_EQ(bike().carStatus, CarStatus::NORMAL);
  EXPECT_TRUE(bike().meshesVisible);
}

TEST_F(BikeContactTest, AHitFromTheSideHoldsTheBikesLineForAMoment) {
  BotController* car = Car(5.4f, 0);
  Vec3 p = bike().GetPosition();
  // Level with the car and 1.5 to its left, so the contact counts as one from the side.
  bike().transform().SetPosition({3.9f, p.y, car->transform().position().z});
  bike().currentSpeed = 50;
  Hit(car);
  EXPECT_TRUE(bike().isHitBot);
  // Steering is held throughout: x stays fixed at 0.3 seconds, and by 0.6 the bike moves right
  // again.
  ride.Input().SteerRightPressed(true);
  ride.Run(0.3f);
  EXPECT_NEAR(bike().GetPosition().x, 3.9f, 1e-4f);
  ride.Run(0.3f);
  EXPECT_FALSE(bike().isHitBot);
  EXPECT_GT(bike().GetPosition().x, 4.0f);
}

TEST_F(BikeContactTest, RidingIntoACarCrashesTheBike) {
  // No direct call here: the bike has to reach the slower car and touch it within two seconds.
  Car(1.9f, 40);
  bike().currentSpeed = 140;
  ride.RunUntil([&] { return bike().carStatus == CarStatus::CRASHED; }, 2);
  EXPECT_EQ(bike().carStatus, CarStatus::CRASHED);
  EXPECT_TRUE(ride.record.Has(SoundCall(Sound::Crash)));
  EXPECT_TRUE(ride.record.Has("OnBreak:true"));
}

TEST_F(BikeContactTest, PassingCarsFastInTheNextLaneCountsOneNearMissEach) {
  Car(5.4f, 40, 30);   // passed on its left
  Car(-1.9f, 80, 10);  // oncoming, passed on its left too (its right as it faces us)
  bike().currentSpeed = 140;
  float gasFree = 0;
  // The condition doubles as a hook run on every frame. It holds the speed at 140 against coasting
  // and ends the run after 1.5 seconds.
  ride.RunUntil(
      [&] {
        gasFree += RideSandbox::kFrame;
        bike().currentSpeed = 140;
        return gasFree > 1.5f;
      },
      2);
  EXPECT_EQ(ride.Calculator().totalNearMissCount, 2);
  EXPECT_EQ(ride.record.Count(SoundCall(Sound::NearMiss)), 2);
}

TEST_F(BikeContactTest, PassingBelowTheNearMissSpeedCountsNothing) {
  Car(5.4f, 20, 10);
  ride.RunUntil(
      [&] {
        // Held just under the near-miss speed. The condition is never true, so the full 1.5
        // seconds are ridden.
        bike().currentSpeed = 98.5f;
        return false;
      },
      1.5f);
  EXPECT_EQ(ride.Calculator().totalNearMissCount, 0);
}

TEST_F(BikeContactTest, TheHornAsksTheCarJustAheadToChangeLane) {
  BotController* near = Car(1.9f, 30);
  // Farther off and in the next lane, so it must not react to the horn.
  BotController* far = Car(5.4f, 60);
  ride.Input().HornPressed(true);
  EXPECT_TRUE(near->isTurnLeft || near->isTurnRight);
  EXPECT_FALSE(far->changingLane());
  EXPECT_TRUE(ride.record.Has(SoundCall(Sound::BikeHorn)));
}
