#include <gtest/gtest.h>

#include "RideSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Animator.h"
#include "ride/HandAnimController.h"
#include "ride/InputChange.h"
#include "ride/InputController.h"

namespace {

class RideInputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ride.StartEmptyRoad()); }
  InputController& input() { return ride.Input(); }
  // Seconds until the steering target first reaches the value (within a hair).
  float SecondsUntilTarget(float value) {
    double start = ride.eng.time().time;
    ride.RunUntil([value] { return std::fabs(InputController::steeringTemp - value) < 1e-4f; }, 2);
    return static_cast<float>(ride.eng.time().time - start);
  }

  RideSandbox ride;
};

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
  EXPECT_EQ(InputController::steeringTemp, -1);
}

TEST_F(RideInputTest, TiltingAFifthOfGravitySteersFully) {
  struct Case {
    float tilt;
    float target;
  };
  input().driveType = ControllMode::Tilt;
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
  ride.eng.input().PressKey("S");
  ride.Frame();
  EXPECT_FALSE(InputController::isGasPressed);
  EXPECT_TRUE(InputController::isBrakePressed);
}

TEST_F(RideInputTest, AHeldKeyHoldsItsPedalAgainAfterTheRideLetGo) {
  ride.eng.input().PressKey("W");
  ride.eng.input().PressKey("A");
  ride.Frame();
  input().ReleaseAll();  // a crash
  ride.Frame();
  EXPECT_TRUE(InputController::isGasPressed);
  EXPECT_TRUE(InputController::isSteerLeftPressed);

  input().SetControllActive(false);  // a count-down: the keys stay held
  input().ReleaseAll();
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
  for (auto [typed, gain] : {std::pair<const char*, float>{"2.5", 2.5f}, {"fast", 2.5f}, {"3x", 2.5f}, {"8", 8}}) {
    field->SetText(typed);
    field->onEndEdit.Raise(field->text());
    EXPECT_EQ(input().tiltSensitivity, gain) << typed;
  }
}

TEST_F(RideInputTest, ThePedalsMoveTheRidersHands) {
  HandAnimController& hands = *HandAnimController::Instance();
  input().GasPressed(true);
  EXPECT_TRUE(hands.rightHand->GetBool(HandAnimController::gas));
  input().GasPressed(false);
  input().BrakePressed(true);
  EXPECT_FALSE(hands.rightHand->GetBool(HandAnimController::gas));
  EXPECT_TRUE(hands.rightHand->GetBool(HandAnimController::brake));
}
