#pragma once
#include <string>

namespace Orvane {

// Numbers as the screens print them.
class NumberText {
 public:
  // Fixed point with the given decimals ("F1": 72.46 -> "72.5").
  static std::string Fixed(float value, int decimals);
  // Whole number with thousands separators ("N0": 12345 -> "12,345").
  static std::string Grouped(long long value);
  // Shortest general form: 5 -> "5", 2.5 -> "2.5".
  static std::string General(float value);
};

}  // namespace Orvane
