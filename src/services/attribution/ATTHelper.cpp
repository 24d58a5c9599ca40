/*
 * Waits 0.1 seconds in a routine, started only if checkAtAwake is set.
 */
#include "services/attribution/ATTHelper.h"

namespace Orvane {

void ATTHelper::Awake() {
  if (checkAtAwake) StartRoutine(CheckATT());
}

engine::Routine ATTHelper::CheckATT() { co_await engine::WaitForSeconds{0.1f}; }

}  // namespace Orvane
