/*
 * Turns the bike's contact with a zone beside a traffic car into a sound and a near miss for one
 * side. Start finds the car two levels above the zone; OnCollide does nothing unless that car, the
 * bike and the calculator are all there.
 */
#include "ride/NearMissDetection.h"

#include "engine/core/GameObject.h"
#include "ride/BikeController.h"
#include "ride/BotController.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/services/RideServices.h"

void NearMissDetection::Start() {
  engine::GameObject* parent = gameObject()->parent();
  engine::GameObject* car = parent ? parent->parent() : nullptr;
  if (!car) return;
  bot = engine::Ref<BotController>(car->GetComponent<BotController>());
  // A bike that is already set is kept; the car's own bike only fills the gap.
  if (bot && !bike) bike = bot->bikeController;
}

void NearMissDetection::Refs(engine::RefVisitor& visit) {
  visit(bot);
  visit(bike);
}

void NearMissDetection::OnCollide(engine::GameObject* /*bikeObject*/) {
  IngameCalculator* calculator = IngameCalculator::Instance();
  BikeController* b = bike.Get();
  BotController* car = bot.Get();
  if (!calculator || !b || !car) return;
  // The added 1 is slack: with speedNearMiss at 100, a speed of 99 still counts.
  if (b->currentSpeed + 1 < static_cast<float>(calculator->speedNearMiss)) return;
  RideServices::Current().sound->PlaySound(Sound::NearMiss);
  int side = gameObject()->name() == "Left" ? 1 : gameObject()->name() == "Right" ? -1 : 0;
  // The sides swap for a car with isOppoLane, so its "Left" zone reports -1 instead of 1.
  if (car->isOppoLane) side = -side;
  if (side != 0) calculator->NearMissAdd(side);
}
