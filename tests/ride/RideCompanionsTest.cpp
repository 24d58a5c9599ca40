#include <gtest/gtest.h>

#include "RideSandbox.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "ride/BikeController.h"
#include "ride/BikeSound.h"
#include "ride/CameraController.h"
#include "ride/LaneDetection.h"

TEST(LaneDetectionTest, LanesByPositionAndTheLinesKeepTheLastOne) {
  struct Case {
    float x;
    int previous;
    int lane;
  };
  const Case cases[] = {{1, 0, 1}, {-1, 0, -1}, {5, 0, 2}, {-5, 0, -2}, {0, 2, 2}, {3.4f, -1, -1}, {7, 1, 1}};
  for (Case c : cases) EXPECT_EQ(LaneDetection::LaneFor(c.x, c.previous), c.lane) << c.x;
}

TEST(BikeSoundTest, TheEngineNoteFollowsTheRevsAndFallsSilentWhileTheGameIsFrozen) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  BikeSound& sound = *ride.Bike().bikeSound;
  EXPECT_TRUE(sound.audioCarEngine->isPlaying());
  ride.RunUntil(
      [&] {
        ride.Bike().currentRPM = 5500;
        return false;
      },
      2);
  EXPECT_NEAR(sound.carEnginePitch, 1.25f, 1e-3f);
  engine::Time::SetTimeScale(0);
  ride.Frame();
  EXPECT_EQ(sound.audioCarEngine->pitch(), 0);
  engine::Time::SetTimeScale(1);
}

TEST(RideCameraTest, TheHoodViewShakesWithSpeedAndACrashHandsOverToTheCrashCamera) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  CameraController& camera = *CameraController::Instance();
  ride.Bike().currentSpeed = 100;
  ride.Frame();
  EXPECT_NEAR(camera.shakeIntensity, 0.01f, 1e-4f);

  ride.Bike().OnCrash();
  ride.Frame();
  EXPECT_EQ(camera.targetPosition.z, 50);
  EXPECT_FALSE(camera.cam->activeInHierarchy());
}
