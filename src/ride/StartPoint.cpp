/*
 * Asks the map generator to delete the previous road part when the bike touches the marker.
 */
#include "ride/StartPoint.h"

#include "ride/MapGenController.h"

void StartPoint::OnCollide(engine::GameObject* /*bike*/) {
  if (MapGenController* map = MapGenController::Instance()) map->DeletePrevPart();
}
