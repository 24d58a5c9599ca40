#pragma once
#include <cstdint>
#include <string>

namespace Orvane {

// The money and figure formats of the screens, always in the en-US number format (thousands
// grouped with ",", decimal point "."), whatever the machine's locale.
class NumberHelper {
 public:
  // digits 1: "0.0"; digits 2: "0.00"; any other value: "N0" (grouped thousands, no decimals).
  // Halves round away from zero.
  static std::string ConvertToString(float value, int digits);
  // "N0": grouped thousands.
  static std::string ConvertToString(int32_t value);
};

}  // namespace Orvane
