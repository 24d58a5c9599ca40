#pragma once
#include <atomic>

#include "engine/core/UtcClock.h"

namespace engine {

// A clock that tests set and move, backwards too. Installs itself while it lives.
class ManualUtcClock : public UtcClock {
 public:
  explicit ManualUtcClock(int64_t ticks = UtcClock::UnixSecondsToTicks(1'767'225'600));
  ~ManualUtcClock() override;
  ManualUtcClock(const ManualUtcClock&) = delete;
  ManualUtcClock& operator=(const ManualUtcClock&) = delete;

  int64_t NowTicks() const override { return ticks_.load(); }
  void Set(int64_t ticks) { ticks_.store(ticks); }
  void AdvanceSeconds(double seconds) {
    ticks_.fetch_add(static_cast<int64_t>(seconds * kTicksPerSecond));
  }

 private:
  std::atomic<int64_t> ticks_;
};

}  // namespace engine
