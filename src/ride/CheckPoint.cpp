/*
 * Passes the bike's contact to the in-ride calculator, or does nothing without one.
 */
#include "ride/CheckPoint.h"

#include "ride/progression/IngameCalculator.h"

void CheckPoint::OnCollide(engine::GameObject* /*bike*/) {
  if (IngameCalculator* calculator = IngameCalculator::Instance()) calculator->CheckPointAddTime();
}
