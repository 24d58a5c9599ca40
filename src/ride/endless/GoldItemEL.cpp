/*
 * A collision draws one or two gems (the upper bound 3 is excluded), credits them if a calculator
 * exists, and retires the pick-up either way.
 */
#include "ride/endless/GoldItemEL.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ride/progression/IngameCalculator.h"

void GoldItemEL::OnCollide(engine::GameObject* /*bikeObject*/) {
  int amount = engine::Random::Shared().Range(1, 3);
  if (IngameCalculator* calculator = IngameCalculator::Instance()) calculator->AddGold(amount);
  engine::Log::Info("[ItemEndless] Picked up gems: +" + std::to_string(amount));
  ReturnToPool();
}
