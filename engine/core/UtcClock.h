#pragma once
#include <cstdint>

namespace engine {

// UTC time as tick counts: 100 ns units since 0001-01-01 00:00:00.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The source of "now" for everything that stamps or compares calendar time.
class UtcClock {
 public:
  virtual ~UtcClock() = default;
  virtual int64_t NowTicks() const = 0;

  // The clock in use: the system clock unless a test installed another.
  static UtcClock& Current();
  // Installs a clock (nullptr restores the system clock). The caller keeps it alive.
  static void Install(UtcClock* clock);

  static int64_t UnixSecondsToTicks(int64_t unixSeconds) {
    return unixSeconds * kTicksPerSecond + kUnixEpochTicks;
  }
  // Whole days since 0001-01-01 (the UTC calendar date of a tick count).
  static int64_t DayNumber(int64_t ticks) { return ticks / kTicksPerDay; }
};

class SystemUtcClock : public UtcClock {
 public:
  int64_t NowTicks() const override;
};

}  // namespace engine
