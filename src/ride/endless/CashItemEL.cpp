/*
 * Moves coins towards a bike with an active magnet and pays out a random amount on contact. The
 * bike reference is set by the spawner when it places the item.
 */
#include "ride/endless/CashItemEL.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ride/BikeController.h"
#include "ride/progression/IngameCalculator.h"

void CashItemEL::Update() {
  BikeController* b = bike.Get();
  if (!b || !b->isActiveMagnet) return;
  engine::Vec3 position = transform().position();
  engine::Vec3 target = b->GetPosition();
  float ahead = position.z - target.z;
  // Only coins ahead of the bike and closer than disMagnetActive are pulled; once passed, a coin
  // stays behind.
  if (ahead < 0 || ahead >= disMagnetActive) return;
  engine::Vec3 toBike = target - position;
  float step = MagnetPower * engine::Time::deltaTime();
  float distance = toBike.Length();
  // Landing on the target when it is within one step prevents overshooting, and also avoids
  // dividing by a distance of zero.
  transform().SetPosition(distance <= step ? target : position + toBike * (step / distance));
}

void CashItemEL::OnCollide(engine::GameObject* /*bikeObject*/) {
  int amount = engine::Random::Shared().Range(20, 51);
  if (IngameCalculator* calculator = IngameCalculator::Instance()) calculator->AddCash(amount);
  engine::Log::Info("[ItemEndless] Picked up coins: +" + std::to_string(amount));
  // The coin goes back to its pool even when there was no calculator to credit.
  ReturnToPool();
}
