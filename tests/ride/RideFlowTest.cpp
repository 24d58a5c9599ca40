/*
 * Rides a campaign level through RideSandbox and checks the outcome from outside: the log lines
 * and recorded calls of a finished ride, and the paint on the bike's meshes.
 */
#include <gtest/gtest.h>

#include "RideSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "ride/BikeController.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"

TEST(RideFlowTest, LibertyLevelOneRidesToItsFinishLine) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 1));
  ride.HoldThrottle();
  // The limit of 150 seconds makes a ride that never ends fail here instead of hanging.
  EXPECT_TRUE(ride.RunUntil([&] { return ride.Level().IsRideEnded(); }, 150));
  EXPECT_TRUE(ride.log.Contains("Ride started"));
  EXPECT_TRUE(ride.log.Contains("Ride completed"));
  EXPECT_EQ(ride.record.Count("ShowWin"), 1);
}

TEST(RideFlowTest, TheRideBikeWearsTheCurrentBikesPaint) {
  RideSandbox ride;
  // Set before the level starts, so that the ride's bike is built with this colour already chosen.
  ride.CurrentBike().CurrentColorHex = "#00FF00";
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 1));
  bool painted = false;
  for (auto* mesh : ride.Bike().gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    for (const engine::Material& material : mesh->materials) {
      // The last material of this name decides the result; if there is none, painted stays false
      // and the test fails.
      if (material.name == "ShinyColor") painted = material.color == engine::Color(0, 1, 0);
    }
  }
  EXPECT_TRUE(painted);
}
