/*
 * Installs itself as the current clock, and on destruction uninstalls only if still current.
 */
#include "engine/core/ManualUtcClock.h"

namespace engine {

ManualUtcClock::ManualUtcClock(int64_t ticks) : ticks_(ticks) { UtcClock::Install(this); }

ManualUtcClock::~ManualUtcClock() {
  if (&UtcClock::Current() == this) UtcClock::Install(nullptr);
}

}  // namespace engine
