#include "ride/BikeFrontSensor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "ride/BotController.h"

void BikeFrontSensor::LaneAsk() {
  engine::RaycastHit hit;
  const engine::Transform& t = transform();
  if (!engine::Physics::BoxCast(t.position(), BoxSize * 0.5f, t.forward(), hit, engine::Quat::Identity(), sensorRange,
                                botLayer, bikeRoot.Get())) {
    return;
  }
  // Whatever part of a car was seen, the car is the nearest controller above it.
  if (auto* car = hit.collider->gameObject()->GetComponentInParent<BotController>()) car->AutoTurn();
}
