/*
 * Turns pushes and gravity into motion of the object's transform. AddForce and AddTorque either
 * change the velocities at once or add to per-step accumulators, which Integrate applies and then
 * empties. Enabling puts the body into the PhysicsWorld service; disabling or destroying it takes
 * it out.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  if (kinematic) {
    velocity = {};
    angularVelocity = {};
    // Pushes still waiting are dropped too, or they would act once the body stops being kinematic.
    force_ = {};
    torque_ = {};
  }
}

// force_ holds an acceleration: mass is divided out here, so Integrate needs none. With mass 2, a
// Force of 10 adds 5. A mass of zero or less makes Force and Impulse do nothing.
void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (isKinematic_) return;
  float inverseMass = mass > 0 ? 1.0f / mass : 0.0f;
  switch (mode) {
    case ForceMode::Force: force_ += force * inverseMass; break;
    case ForceMode::Acceleration: force_ += force; break;
    case ForceMode::Impulse: velocity += force * inverseMass; break;
    case ForceMode::VelocityChange: velocity += force; break;
  }
}

// The body is treated as a unit sphere of its mass: the inertia equals the mass.
void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (isKinematic_) return;
  float inverseInertia = mass > 0 ? 1.0f / mass : 0.0f;
  switch (mode) {
    case ForceMode::Force: torque_ += torque * inverseInertia; break;
    case ForceMode::Acceleration: torque_ += torque; break;
    case ForceMode::Impulse: angularVelocity += torque * inverseInertia; break;
    case ForceMode::VelocityChange: angularVelocity += torque; break;
  }
}

void Rigidbody::OnEnable() { Engine::Current().Get<PhysicsWorld>().AddBody(this); }

void Rigidbody::OnDisable() {
  // With no current engine there is no world to leave.
  if (Engine* engine = Engine::TryCurrent()) engine->Get<PhysicsWorld>().RemoveBody(this);
}

void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::Integrate(float dt, const Vec3& gravity) {
  if (isKinematic_) return;
  // Forces and accelerations act for one step, then are used up.
  velocity += (force_ + (useGravity ? gravity : Vec3{})) * dt;
  angularVelocity += torque_ * dt;
  force_ = {};
  torque_ = {};

  Transform& t = transform();
  // Uses the velocity just updated: from rest, gravity -9.81 and dt 0.02 give -0.1962, so the body
  // already moves -0.0039 in this step.
  t.SetPosition(t.position() + velocity * dt);
  float radians = angularVelocity.Length() * dt;
  if (radians > 0) {
    Quat turn = Quat::AngleAxis(radians * Mathf::kRad2Deg, angularVelocity);
    // The turn goes on the left because its axis is in world space.
    t.SetRotation(turn * t.rotation());
  }
}

}  // namespace engine
