/*
 * Supplies the current UTC time in ticks, from an installed clock if there is one and otherwise
 * from a system clock created on first use.
 */
#include "engine/core/UtcClock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {
std::atomic<UtcClock*> installedClock{nullptr};
}

UtcClock& UtcClock::Current() {
  static SystemUtcClock systemClock;
  UtcClock* clock = installedClock.load();
  return clock ? *clock : systemClock;
}

void UtcClock::Install(UtcClock* clock) { installedClock.store(clock); }

int64_t SystemUtcClock::NowTicks() const {
  using namespace std::chrono;
  auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // One microsecond is 10 ticks of 100 ns.
  return kUnixEpochTicks + sinceEpoch * 10;
}

}  // namespace engine
