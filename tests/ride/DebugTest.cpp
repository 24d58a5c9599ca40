/*
 * Rides forty simulated seconds of a time trial at a pinned speed of 150 and prints when a bot car
 * is switched on or off, with its lane position and distance from the bike.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "RideSandbox.h"
#include "ride/BikeController.h"
#include "ride/BotController.h"
#include "ride/BotSpawnController.h"
#include "ride/progression/IngameCalculator.h"
#include "engine/core/GameObject.h"
TEST(Debug, Trace) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::TIME_TRIAL, 1));
  ride.Calculator().StopCalculate();
  // Looking up a new car inserts false, so a car already active in the first frame is printed as a
  // spawn.
  std::map<BotController*, bool> active;
  for (int f = 0; f < 60*40; ++f) {
    ride.Bike().currentSpeed = 150;
    ride.Frame();
    auto* holder = ride.Traffic().BotHolder.Get();
    for (size_t i = 0; i < holder->childCount(); ++i) {
      auto* go = holder->GetChild(i); auto* car = go->GetComponent<BotController>();
      bool a = go->activeSelf();
      if (a && !active[car]) std::cout << "t=" << ride.eng.time().time << " spawn " << car << " x=" << car->moveVector.x << " changing=" << car->changingLane() << " z-bike=" << car->transform().position().z - ride.Bike().GetPosition().z << "\n";
      if (!a && active[car]) std::cout << "t=" << ride.eng.time().time << " despawn " << car << "\n";
      active[car] = a;
    }
  }
}
