/*
 * Checks how buttons, keys, tilt and a tuning field turn into pedals, steering and hand movements.
 * The fixture starts an empty road before each test, and input goes in through InputController's
 * own methods, the engine's simulated keyboard and accelerometer, or an InputField. Results are
 * read mostly from InputController's static members: steeringTemp is the target and steeringAngle
 * the steering that follows it. Changes that need time are checked after the sandbox has run some
 * frames, while those expected at once are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "RideSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Animator.h"
#include "engine/ui/InputField.h"
#include "ride/BikeController.h"
#include "ride/HandAnimController.h"
#include "ride/HandPoses.h"
#include "ride/InputChange.h"
#include "ride/InputController.h"

namespace {

class RideInputTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a ride that
  // did not start.
  void SetUp() override { ASSERT_TRUE(ride.StartEmptyRoad()); }
  InputController& input() { return ride.Input(); }
  // Seconds until the steering target first reaches the value (within a hair).
  float SecondsUntilTarget(float value) {
    double start = ride.eng.time().time;
    // Gives up after 2 seconds, so a target that is never reached comes back as about 2 and fails
    // the caller's range check.
    ride.RunUntil([value] { return std::fabs(InputController::steeringTemp - value) < 1e-4f; }, 2);
    return static_cast<float>(ride.eng.time().time - start);
  }

  RideSandbox ride;
};

// Takes the rotation that leads from a to b and gets its angle from the vector and scalar parts.
// For a quarter turn both are about 0.707, atan2 gives 45 degrees and doubling gives 90. The
// absolute value of w is needed because q and -q are the same rotation; without it a small turn
// could read as nearly 360.
float DegreesBetween(const engine::Quat& a, const engine::Quat& b) {
  engine::Quat d = a.Inverse() * b;
  return 2 * std::atan2(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), std::fabs(d.w)) * engine::Mathf::kRad2Deg;
}

}  // namespace

TEST_F(RideInputTest, AHeldButtonSteersFullyInAQuarterSecondAndLetsGoInAThird) {
  input().SteerRightPressed(true);
  EXPECT_NEAR(SecondsUntilTarget(1), 0.24f, 0.02f);
  ride.Run(0.5f);
  EXPECT_NEAR(InputController::steeringAngle, 1, 0.05f);
  EXPECT_TRUE(InputController::isTurnFast);

  input().SteerRightPressed(false);
  EXPECT_NEAR(SecondsUntilTarget(0), 0.36f, 0.02f);
  // Steering counts as held for a quarter second after the button is let go.
  EXPECT_FALSE(InputController::isSteerPressed);
  // Held for a single frame: 0.2 seconds after the release steering still counts as pressed, and
  // at 0.3 seconds, past the quarter second, it no longer does.
  input().SteerRightPressed(true);
  ride.Frame();
  input().SteerRightPressed(false);
  ride.Run(0.2f);
  EXPECT_TRUE(InputController::isSteerPressed);
  ride.Run(0.1f);
  EXPECT_FALSE(InputController::isSteerPressed);
}

TEST_F(RideInputTest, BothButtonsHeldSteerLeft) {
  input().SteerRightPressed(true);
  input().SteerLeftPressed(true);
  ride.Run(0.5f);
  // Exactly -1 and not 0: the two buttons do not cancel each other out.
  EXPECT_EQ(InputController::steeringTemp, -1);
}

TEST_F(RideInputTest, TiltingAFifthOfGravitySteersFully) {
  struct Case {
    float tilt;
    float target;
  };
  input().driveType = ControllMode::Tilt;
  // The expected targets fit a gain of 5 limited to the range -1 to 1: 0.1 gives 0.5, 0.2 gives 1,
  // and -0.5 would give -2.5 but stops at -1.
  for (Case c : {Case{0.2f, 1}, Case{-0.5f, -1}, Case{0.1f, 0.5f}, Case{0, 0}}) {
    ride.eng.input().SetAcceleration({c.tilt, 0, -1});
    ride.Run(0.2f);
    EXPECT_NEAR(InputController::steeringTemp, c.target, 1e-4f) << c.tilt;
  }
}

TEST_F(RideInputTest, WithoutControlThePedalsStayUpAndTheSteeringStaysPut) {
  input().canControll = false;
  input().GasPressed(true);
  input().BrakePressed(true);
  input().SteerLeftPressed(true);
  input().HornPressed(true);
  ride.Run(0.5f);
  EXPECT_FALSE(InputController::isGasPressed);
  EXPECT_FALSE(InputController::isBrakePressed);
  // The press itself is still recorded; only its effect on the steering angle is held back. The
  // horn is not held back at all.
  EXPECT_TRUE(InputController::isSteerLeftPressed);
  EXPECT_EQ(InputController::steeringAngle, 0);
  EXPECT_TRUE(ride.record.Has("PlaySound:" + std::to_string(static_cast<int>(Sound::BikeHorn))));
}

TEST_F(RideInputTest, TheKeyboardDrivesTheSameControls) {
  ride.eng.input().PressKey("W");
  ride.eng.input().PressKey("D");
  ride.Run(0.5f);
  EXPECT_TRUE(InputController::isGasPressed);
  EXPECT_GT(InputController::steeringAngle, 0.9f);
  ride.eng.input().ReleaseKey("W");
  // Both key changes come before the next frame, so one frame has to move the ride from throttle
  // to brake.
  ride.eng.input().PressKey("S");
  ride.Frame();
  EXPECT_FALSE(InputController::isGasPressed);
  EXPECT_TRUE(InputController::isBrakePressed);
}

TEST_F(RideInputTest, AHeldKeyHoldsItsPedalAgainAfterTheRideLetGo) {
  ride.eng.input().PressKey("W");
  ride.eng.input().PressKey("A");
  ride.Frame();
  // Clears the pedals but not the simulated keys, so the next frame finds W and A still down and
  // presses them again.
  input().ReleaseAll();  // a crash
  ride.Frame();
  EXPECT_TRUE(InputController::isGasPressed);
  EXPECT_TRUE(InputController::isSteerLeftPressed);

  input().SetControllActive(false);  // a count-down: the keys stay held
  input().ReleaseAll();
  // Half a second of frames with the key down shows that a held key is not taken up while control
  // is off.
  ride.Run(0.5f);
  EXPECT_FALSE(InputController::isGasPressed);
  input().SetControllActive(true);
  ride.Frame();
  EXPECT_TRUE(InputController::isGasPressed);
  EXPECT_FALSE(InputController::isBrakePressed);

  ride.eng.input().ReleaseKey("W");
  ride.Frame();
  EXPECT_FALSE(InputController::isGasPressed);
}

TEST_F(RideInputTest, ReleaseAllLetsGoOfEverything) {
  input().GasPressed(true);
  input().SteerRightPressed(true);
  ride.Run(0.3f);
  input().ReleaseAll();
  // No frame runs between the call and the checks, so the steering has to drop to 0 at once
  // instead of easing back.
  EXPECT_FALSE(InputController::isGasPressed);
  EXPECT_FALSE(InputController::isSteerRightPressed);
  EXPECT_EQ(InputController::steeringAngle, 0);
  EXPECT_EQ(InputController::steeringTemp, 0);
}

TEST_F(RideInputTest, TheTuningFieldSetsTheTiltGainFromANumberOnly) {
  engine::GameObject* widget = engine::GameObject::Create("TiltGain");
  auto* field = widget->AddComponent<engine::InputField>();
  widget->AddComponent<InputChange>();
  ride.Frame();
  // The order matters: "fast" and "3x" have to leave the 2.5 set before them, which shows that
  // text with a number only at its start is refused too. The final 8 proves the field still works
  // after a refusal.
  for (auto [typed, gain] : {std::pair<const char*, float>{"2.5", 2.5f}, {"fast", 2.5f}, {"3x", 2.5f}, {"8", 8}}) {
    field->SetText(typed);
    field->onEndEdit.Raise(field->text());
    EXPECT_EQ(input().tiltSensitivity, gain) << typed;
  }
}

TEST_F(RideInputTest, ThePedalsMoveTheRidersHands) {
  HandAnimController& hands = *HandAnimController::Instance();
  input().GasPressed(true);
  // Checked without running a frame: the press itself has to set the hand's flag.
  EXPECT_TRUE(hands.rightHand->GetBool(HandAnimController::gas));
  input().GasPressed(false);
  input().BrakePressed(true);
  EXPECT_FALSE(hands.rightHand->GetBool(HandAnimController::gas));
  EXPECT_TRUE(hands.rightHand->GetBool(HandAnimController::brake));
}

// Each pedal and the clutch ease their glove into its pose over a few frames and back onto the grip
// afterwards: throttle and brake hold their pose while pressed, the clutch pull lets go by itself.
TEST_F(RideInputTest, TheGlovesEaseIntoTheirPosesAndBackOntoTheGrips) {
  HandAnimController& hands = *HandAnimController::Instance();
  engine::GameObject* gloves = ride.Bike().gameObject()->FindChild("Bike/Gloves");
  struct Case {
    const char* glove;
    const char* flag;
    std::function<void()> press;
    std::function<void()> release;  // none: the pose ends on its own
  };
  // GloveR appears twice, so the throttle case has to leave it back on the grip, or the brake case
  // would measure from a wrong rest pose.
  const Case cases[] = {
      {"GloveR", HandAnimController::gas, [&] { input().GasPressed(true); }, [&] { input().GasPressed(false); }},
      {"GloveR", HandAnimController::brake, [&] { input().BrakePressed(true); }, [&] { input().BrakePressed(false); }},
      {"GloveL", HandAnimController::clutch, [&] { hands.ChangeGear(); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    engine::Transform& glove = gloves->FindChild(c.glove)->transform();
    auto* posed = glove.gameObject()->GetComponent<HandPoses>();
    // The iterator points into the component's own list, so pose->weight below reads the live
    // value as frames pass.
    auto pose = std::find_if(posed->poses.begin(), posed->poses.end(),
                             [&](const HandPoses::Pose& p) { return p.flag == c.flag; });
    ASSERT_NE(pose, posed->poses.end());
    ASSERT_EQ(pose->weight, 0);
    const engine::Vec3 restPosition = glove.localPosition;
    const engine::Quat restRotation = glove.localRotation;
    // Multiplied on the right, so the pose's turn is applied in the glove's own resting frame.
    const engine::Quat fullRotation = restRotation * engine::Quat::Euler(pose->turn);
    const float fullTurn = DegreesBetween(restRotation, fullRotation);
    auto turned = [&] { return DegreesBetween(restRotation, glove.localRotation); };

    c.press();
    ride.Frame();
    EXPECT_GT(turned(), 0);
    EXPECT_LT(turned(), fullTurn * 0.25f) << "eased in, not snapped";
    // The exact comparison needs a weight that stops at 1 and does not overshoot or only creep
    // towards it.
    ASSERT_TRUE(ride.RunUntil([&] { return pose->weight == 1; }, 0.5f));
    EXPECT_NEAR(DegreesBetween(glove.localRotation, fullRotation), 0, 0.01f);
    EXPECT_NEAR(engine::Vec3::Distance(glove.localPosition, restPosition + pose->shift), 0, 1e-4f);
    if (c.release) {
      ride.Run(0.5f);
      EXPECT_NEAR(turned(), fullTurn, 0.01f) << "held while pressed";
      c.release();
    }
    // For the clutch no release was called, so its weight can only come back to 0 if the pose ends
    // by itself.
    ASSERT_TRUE(ride.RunUntil([&] { return pose->weight == 0; }, 0.5f));
    EXPECT_FALSE(glove.gameObject()->GetComponent<engine::Animator>()->GetBool(c.flag));
    EXPECT_NEAR(turned(), 0, 0.01f);
    EXPECT_NEAR(engine::Vec3::Distance(glove.localPosition, restPosition), 0, 1e-4f);
  }
}
