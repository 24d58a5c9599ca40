#include <gtest/gtest.h>

#include <cmath>

#include "RideSandbox.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "ride/BikeController.h"
#include "ride/BikeSound.h"
#include "ride/BotController.h"
#include "ride/BotSpawnController.h"
#include "ride/InputController.h"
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

// Holding the brake narrows the view by 5 degrees once the lean has settled at +0.5; the
// throttle keeps the plain field of view.
TEST(RideCameraTest, HoldingTheBrakeNarrowsTheView) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  CameraController& camera = *CameraController::Instance();
  ride.Brake(true);
  ride.Run(1);
  EXPECT_EQ(camera.camFieldofView, camera.fov);
  ride.Run(5);
  EXPECT_EQ(camera.acceleration, 0.5f);
  EXPECT_EQ(camera.camFieldofView, camera.fov - 5);
  ride.Brake(false);
  ride.Throttle(true);
  ride.Run(2);
  EXPECT_EQ(camera.camFieldofView, camera.fov);
}

// The hood view looks out of the rider's helmet: the handlebar's grips in the gloved hands and the
// dashboard are in the picture, the rider's own body is not drawn; a crash shows it again to the crash camera.
TEST(RideCameraTest, TheHoodViewSeesTheHandsOnTheGripsAndTheDashboard) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  CameraController& camera = *CameraController::Instance();
  ASSERT_EQ(camera.mode, CameraMode::HOOD);
  ride.Bike().currentSpeed = 100;
  ride.Run(1);
  const engine::Transform& lens = camera.cam->transform();
  const float halfHeight = std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180);
  engine::GameObject* bike = ride.Bike().gameObject();
  for (const char* part : {"Bike/Gloves/GloveL", "Bike/Gloves/GloveR", "Bike/HeadLight"}) {
    SCOPED_TRACE(part);
    engine::Vec3 seen = lens.InverseTransformPoint(bike->FindChild(part)->transform().position());
    ASSERT_GT(seen.z, camera.cam->GetComponent<engine::Camera>()->nearClipPlane);
    EXPECT_LT(std::fabs(seen.y / seen.z), halfHeight);
    EXPECT_LT(std::fabs(seen.x / seen.z), halfHeight * 16 / 9);
    EXPECT_LT(seen.y, 0) << "below the horizon, in the lower part of the picture";
  }
  EXPECT_FALSE(bike->FindChild("Bike/Rider")->activeSelf());
  EXPECT_TRUE(bike->FindChild("Bike/Gloves")->activeInHierarchy());

  ride.Bike().OnCrash();
  ride.Frame();
  EXPECT_TRUE(bike->FindChild("Bike/Rider")->activeSelf());
}

// The bike and every car carry a shadow on the road as wide and long as they are; the bike's stays flat on
// the asphalt while the bike leans into a turn.
TEST(RideLookTest, TheBikeAndEveryCarHaveAShadowOnTheRoad) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 1));
  ride.ClearTraffic();
  ride.Input().isSteerRightPressed = true;
  ride.Run(1);
  engine::GameObject* shadow = ride.Bike().gameObject()->FindChild("Shadow");
  ASSERT_NE(shadow, nullptr);
  EXPECT_LT(shadow->transform().position().y, 0.1f);
  EXPECT_NEAR(std::fabs(shadow->transform().rotation().EulerAngles().z), 0, 0.01f);
  for (float x : {-5.4f, -1.9f, 1.9f, 5.4f}) {
    BotController* car = ride.Traffic().SpawnBot(x, 40);
    ASSERT_NE(car, nullptr);
    engine::GameObject* under = car->gameObject()->FindChild("Shadow");
    ASSERT_NE(under, nullptr);
    EXPECT_GT(under->transform().localScale.x, car->body->size.x);
    EXPECT_GT(under->transform().localScale.z, car->body->size.z);
  }
}
