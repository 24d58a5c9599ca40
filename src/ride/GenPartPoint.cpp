/*
 * Asks the map generator, if there is one, for the next part.
 */
#include "ride/GenPartPoint.h"

#include "ride/MapGenController.h"

void GenPartPoint::OnCollide(engine::GameObject* /*bike*/) {
  if (MapGenController* map = MapGenController::Instance()) map->GenNextPart();
}
