/*
 * Steps a single rigidbody at 0.02 s and checks gravity, kinematic mode, the two force modes and
 * torque. Each test sets the body up first and lets the engine run afterwards, since movement
 * happens only in the steps.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vec3;

namespace {

class RigidbodyTest : public ::testing::Test {
 protected:
  Rigidbody* Body() {
    GameObject* go = GameObject::Create("Body");
    go->transform().localPosition = {0, 10, 0};
    return go->AddComponent<Rigidbody>();
  }
  engine::Engine eng;
};

}  // namespace

TEST_F(RigidbodyTest, GravityPullsADynamicBodyDown) {
  Rigidbody* body = Body();
  eng.RunFor(1.0f, 0.02f);
  EXPECT_NEAR(body->velocity.y, -9.81f, 0.01f);
  // Fifty steps fall about 4.9 units; the bound of 4.5 leaves room for the error of stepping.
  EXPECT_LT(body->transform().position().y, 10 - 4.5f);
}

TEST_F(RigidbodyTest, AKinematicBodyStaysWhereItIsPutAndForgetsItsMotion) {
  Rigidbody* body = Body();
  body->AddForce({0, 0, 100}, ForceMode::VelocityChange);
  body->SetKinematic(true);
  // One push comes before the switch and one after it: the first must be wiped out and the second
  // ignored.
  body->AddForce({0, 0, 100}, ForceMode::VelocityChange);
  eng.RunFor(0.5f, 0.02f);
  EXPECT_EQ(body->transform().position(), (Vec3{0, 10, 0}));
  EXPECT_EQ(body->velocity, Vec3{});
}

TEST_F(RigidbodyTest, ForcesActOnceAndVelocityChangesAtOnce) {
  Rigidbody* body = Body();
  body->useGravity = false;
  body->mass = 2;
  body->AddForce({100, 0, 0});  // for one step of 0.02 s: 100 / 2 * 0.02 = 1
  body->AddForce({0, 0, 10}, ForceMode::VelocityChange);
  // Five steps run. A force that kept acting would reach 5 along x instead of 1.
  eng.RunFor(0.1f, 0.02f);
  EXPECT_NEAR(body->velocity.x, 1.0f, 1e-4f);
  EXPECT_NEAR(body->velocity.z, 10.0f, 1e-4f);
}

TEST_F(RigidbodyTest, TorqueSpinsTheBody) {
  Rigidbody* body = Body();
  body->useGravity = false;
  body->AddTorque({engine::Mathf::kPi, 0, 0}, ForceMode::VelocityChange);  // half a turn a second
  eng.RunFor(0.5f, 0.02f);
  // Half a second at half a turn a second is a quarter turn about x, which lays the up axis along
  // z. Its sign is left open.
  Vec3 up = body->transform().rotation() * Vec3::Up();
  EXPECT_NEAR(up.y, 0.0f, 0.02f);
  EXPECT_NEAR(std::fabs(up.z), 1.0f, 0.02f);
}
