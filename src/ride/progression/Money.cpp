/*
 * Does its sums in 64 bits, or in double for float figures, and clamps them before narrowing to 32
 * bits.
 */
#include "ride/progression/Money.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Money {
namespace {
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
}  // namespace

int32_t Add(int32_t balance, int64_t amount) {
  return static_cast<int32_t>(std::clamp(static_cast<int64_t>(balance) + amount, kMin, kMax));
}

int32_t Change(int32_t balance, int32_t amount) {
  int64_t result = static_cast<int64_t>(balance) + amount;
  // The floor is zero, or the balance itself when that is already negative: 50 changed by -80
  // gives 0, and -20 changed by -10 stays at -20.
  if (amount < 0) result = std::max<int64_t>(result, std::min<int32_t>(balance, 0));
  return static_cast<int32_t>(std::clamp(result, kMin, kMax));
}

int32_t FromFloat(float cash) {
  if (std::isnan(cash)) return 0;
  double rounded = std::nearbyint(static_cast<double>(cash));
  return static_cast<int32_t>(std::clamp(rounded, static_cast<double>(kMin), static_cast<double>(kMax)));
}

}  // namespace Money
