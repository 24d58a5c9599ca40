/*
 * Swaps the ride camera for a thrown crash camera and back. Each physics step first moves this
 * object to the bike, then lifts a thrown body that has sunk too low. OnCrash frees the body and
 * pushes it; OnRevive makes it kinematic again and puts it back in its place. The kinematic flag
 * tells the two states apart, so the road check acts only on a freed body.
 */
#include "ride/CameraCrashController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "ride/BikeController.h"
#include "ride/InputController.h"
#include "ride/services/RideServices.h"

namespace {

// The childless case is caught before GetChild(0); callers test the result for null.
engine::Rigidbody* BodyOf(engine::GameObject* crashCamera) {
  if (crashCamera->childCount() == 0) return nullptr;
  return crashCamera->GetChild(0)->GetComponent<engine::Rigidbody>();
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.Get()) o->SetActive(on);
}

}  // namespace

void CameraCrashController::Refs(engine::RefVisitor& visit) {
  visit(bike);
  visit(mainCam);
  visit(crashCam);
}

void CameraCrashController::FixedUpdate() {
  if (BikeController* b = bike.Get()) transform().SetPosition(b->GetPosition());
  KeepAboveTheRoad();
}

// The thrown body lands on the road instead of falling through it.
void CameraCrashController::KeepAboveTheRoad() {
  engine::Rigidbody* body = BodyOf(gameObject());
  if (!body || body->isKinematic()) return;
  engine::Vec3 p = body->transform().position();
  if (p.y >= kRoadClearance) return;
  body->transform().SetPosition({p.x, kRoadClearance, p.z});
  // Only downward speed is dropped: -6 becomes 0, while 3 stays 3 and the body keeps rising.
  body->velocity.y = std::max(0.0f, body->velocity.y);
}

void CameraCrashController::OnCrash() {
  RideServices::Current().hud->ShowIngameAnim(false);
  if (engine::Rigidbody* body = BodyOf(gameObject())) {
    body->SetKinematic(false);
    float speed = bike ? bike->currentSpeed : 0;
    // The forward push grows with the speed, held to 20..100: with force.z at 10, a speed of 5
    // gives 200 and 150 gives 1000. Without a bike the speed counts as 0, which also gives 200.
    body->AddForce({InputController::steeringAngle * force.x, 0, force.z * engine::Mathf::Clamp(speed, 20.0f, 100.0f)});
    body->AddTorque(body->transform().right() * torque, engine::ForceMode::VelocityChange);
  }
  Show(mainCam, false);
  Show(crashCam, true);
}

void CameraCrashController::OnRevive() {
  if (engine::Rigidbody* body = BodyOf(gameObject())) {
    body->SetKinematic(true);
    body->transform().localPosition = {0, 2.3f, 0};
    body->transform().localRotation = engine::Quat::Identity();
  }
  Show(mainCam, true);
  Show(crashCam, false);
}
