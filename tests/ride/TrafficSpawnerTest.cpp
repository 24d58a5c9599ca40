/*
 * Checks when, where and how fast the spawner puts cars on the road. Some tests call SpawnBot or
 * NextInterval directly; the others use RideAt, which holds the bike at one speed and reports each
 * car that appears by comparing the active cars of one frame with those of the frame before. The
 * spawner reacts to the bike's speed, so a test sets that speed right before the call that depends
 * on it. Random draws come from the sandbox's seed, which makes the counts and lanes repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "RideSandbox.h"
#include "engine/core/GameObject.h"
#include "ride/BikeController.h"
#include "ride/BotController.h"
#include "ride/BotSpawnController.h"
#include "ride/progression/IngameCalculator.h"

namespace {

// Cars come in holder order, and inactive pooled ones are skipped. Tests that take the last
// entries as the newest cars rely on new cars being added at the end of the holder.
std::vector<BotController*> Cars(BotSpawnController& traffic) {
  std::vector<BotController*> cars;
  engine::GameObject* holder = traffic.BotHolder.Get();
  for (size_t i = 0; i < holder->childCount(); ++i) {
    engine::GameObject* car = holder->GetChild(i);
    if (car->activeSelf()) cars.push_back(car->GetComponent<BotController>());
  }
  return cars;
}

struct Spawn {
  double time;
  BotController* car;
  float x;
};

// Rides for a while with the bike held at one speed, passing through the traffic (the ride is not
// being scored, so contacts do nothing); the cars that came onto the road meanwhile.
std::vector<Spawn> RideAt(RideSandbox& ride, float speed, float seconds) {
  ride.Calculator().StopCalculate();
  std::vector<Spawn> spawns;
  std::vector<BotController*> before = Cars(ride.Traffic());
  double end = ride.eng.time().time + seconds;
  while (ride.eng.time().time < end) {
    // Set again before every frame, since the ride itself would change the speed.
    ride.Bike().currentSpeed = speed;
    ride.Frame();
    std::vector<BotController*> now = Cars(ride.Traffic());
    for (BotController* car : now) {
      // The comparison is with the previous frame, not the start, so a pooled car that left the
      // road and came back counts as a new spawn, and the same pointer can appear twice.
      if (std::find(before.begin(), before.end(), car) == before.end()) spawns.push_back({ride.eng.time().time, car, car->moveVector.x});
    }
    before = now;
  }
  return spawns;
}

}  // namespace

TEST(TrafficSpawnerTest, BelowFiftyNoNewTrafficComesAndTheTimerWaits) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 5));
  ride.Run(1);
  size_t atStart = Cars(ride.Traffic()).size();
  // The one to three cars of the start come although the bike is still slow; the limit of 50 holds
  // only for later traffic.
  EXPECT_GE(atStart, 1u);
  EXPECT_LE(atStart, 3u);
  EXPECT_TRUE(RideAt(ride, 49, 20).empty());
  EXPECT_EQ(ride.Traffic().curTime, 0);
  EXPECT_FALSE(RideAt(ride, 120, 10).empty());
}

// At 150 the speed limit for new traffic is passed, so only the zero density keeps the road empty.
TEST(TrafficSpawnerTest, RelaxWithNoDensityHasNoTrafficAtAll) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::RELAX, ROAD_TYPE::TWO_LANE, 0));
  RideAt(ride, 150, 20);
  EXPECT_TRUE(Cars(ride.Traffic()).empty());
}

TEST(TrafficSpawnerTest, TheIntervalFollowsSpeedDifficultyAndDensityAndNeverDropsBelowHalfASecond) {
  struct Case {
    MODE_TYPE mode;
    float density;
    float offsetHard;
    float speed;
    float interval;
  };
  // The race scenes' curve gives 3 s at 50, 2 s at 100 and 1 s at 200.
  const Case cases[] = {
      {MODE_TYPE::ENDLESS, 50, 1, 100, 3},      {MODE_TYPE::ENDLESS, 50, 5, 100, 7},
      {MODE_TYPE::ENDLESS, 50, -2, 200, 0.5f},  {MODE_TYPE::ENDLESS, 50, 0, 50, 3},
      {MODE_TYPE::RELAX, 100, 1, 100, 1},       {MODE_TYPE::RELAX, 50, 1, 100, 4.5f},
      {MODE_TYPE::RELAX, 100, -2, 200, 0.5f},
  };
  for (const Case& c : cases) {
    RideSandbox ride;
    ASSERT_TRUE(ride.StartRoadRide(c.mode, ROAD_TYPE::ONE_LANE, c.density));
    ride.Traffic().offsetHard = c.offsetHard;
    // No frame runs between this and NextInterval, so the curve is read at exactly this speed.
    ride.Bike().currentSpeed = c.speed;
    EXPECT_NEAR(ride.Traffic().NextInterval(), c.interval, 1e-4f)
        << EnumName(c.mode) << " density " << c.density << " offset " << c.offsetHard << " speed " << c.speed;
  }
}

TEST(TrafficSpawnerTest, LaneIndicesMapToTheFourLanes) {
  // Indices run from the left edge to the right; those outside 1 to 4 give 0, which is no lane.
  const std::pair<int, float> lanes[] = {{1, -5.4f}, {2, -1.9f}, {3, 1.9f}, {4, 5.4f}, {0, 0}, {5, 0}};
  for (auto [index, x] : lanes) EXPECT_EQ(BotSpawnController::GetXLane(index), x) << index;
}

TEST(TrafficSpawnerTest, TimeTrialPlacesOneCarAtATimeOnTheBikesOwnLanes) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::TIME_TRIAL, 1));
  std::vector<Spawn> spawns = RideAt(ride, 150, 40);
  // With too few cars the gap check below would pass without testing anything, and one of the two
  // lanes might not come up.
  ASSERT_GT(spawns.size(), 5u);
  std::set<float> lanes;
  for (size_t i = 0; i < spawns.size(); ++i) {
    lanes.insert(spawns[i].x);
    // A wave of several cars would bring them 0.2 s apart.
    if (i > 0) {
      EXPECT_GT(spawns[i].time - spawns[i - 1].time, 0.5);
    }
  }
  EXPECT_EQ(lanes, (std::set<float>{1.9f, 5.4f}));
}

TEST(TrafficSpawnerTest, CarsDriveAtAFifthToAQuarterOfTheBikesSpeedButNeverBelowTen) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 5));
  ride.Run(1);
  // A fifth to a quarter of 20 is 4 to 5, so the minimum of 10 applies. At 200 the range is 40 to
  // 50.
  for (BotController* car : Cars(ride.Traffic())) EXPECT_EQ(car->speedMax, 10);  // the bike started at 20
  ride.Traffic().SpawnBot(5.4f, 300);
  ride.Bike().currentSpeed = 200;
  ride.Traffic().SpawnBot(1.9f, 300);
  BotController* fast = Cars(ride.Traffic()).back();
  EXPECT_GE(fast->speedMax, 40);
  EXPECT_LE(fast->speedMax, 50);
  EXPECT_EQ(fast->curSpeedZ, 12);  // a new car sets off at its own speed and approaches speedMax
}

TEST(TrafficSpawnerTest, OncomingCarsTurnAroundOnlyOnTwoWayRoads) {
  for (ROAD_TYPE road : {ROAD_TYPE::ONE_LANE, ROAD_TYPE::TWO_LANE}) {
    RideSandbox ride;
    ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::ENDLESS, road));
    ride.Traffic().SpawnBot(-1.9f, 200);
    ride.Traffic().SpawnBot(1.9f, 200);
    std::vector<BotController*> cars = Cars(ride.Traffic());
    // Endless traffic may already be on the road, so only the last two cars are looked at, those
    // just spawned.
    BotController* left = cars[cars.size() - 2];
    BotController* right = cars.back();
    bool twoWay = road == ROAD_TYPE::TWO_LANE;
    EXPECT_EQ(left->isOppoLane, twoWay);
    EXPECT_NEAR(left->transform().forward().z, twoWay ? -1 : 1, 1e-4f);
    EXPECT_FALSE(right->isOppoLane);
  }
}

TEST(TrafficSpawnerTest, TheSameSeedGivesTheSameTraffic) {
  auto positions = [](uint64_t seed) {
    RideSandbox ride(seed);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
    // returns a vector.
    EXPECT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 5));
    RideAt(ride, 150, 15);
    std::vector<float> xs;  // where the cars on the road are
    for (BotController* car : Cars(ride.Traffic())) xs.push_back(car->transform().position().x);
    return xs;
  };
  // The positions must match exactly, so nothing in the ride may depend on the wall clock or on
  // state left by the sandbox before.
  EXPECT_EQ(positions(3), positions(3));
  EXPECT_NE(positions(3), positions(4));
}
