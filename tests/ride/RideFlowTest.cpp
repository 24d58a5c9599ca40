#include <gtest/gtest.h>

#include "RideSandbox.h"
#include "ride/BikeController.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"

TEST(RideFlowTest, LibertyLevelOneRidesToItsFinishLine) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 1));
  ride.HoldThrottle();
  EXPECT_TRUE(ride.RunUntil([&] { return ride.Level().IsRideEnded(); }, 150));
  EXPECT_TRUE(ride.log.Contains("Ride started"));
  EXPECT_TRUE(ride.log.Contains("Ride completed"));
  EXPECT_EQ(ride.record.Count("ShowWin"), 1);
}
