/*
 * Turns numbers into text with the C formatting functions and local buffers, keeping no state
 * between calls.
 */
#include "core/ui/NumberText.h"

#include <cstdio>
#include <cstdlib>

namespace Orvane {

std::string NumberText::Fixed(float value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
  std::string text = buffer;
  // "-0" and "-0.0" read as zero.
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
  return text;
}

std::string NumberText::Grouped(long long value) {
  std::string digits = std::to_string(std::llabs(value));
  std::string grouped = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: for 12345 that is at
    // i = 2, with 3 left, giving 12,345.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string NumberText::General(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  // The shortest text that reads back as the same float.
  for (int digits = 1; digits <= 9; ++digits) {
    char shorter[64];
    std::snprintf(shorter, sizeof shorter, "%.*g", digits, static_cast<double>(value));
    // 2.5 fails at one digit, which reads back as 2, and passes at two. NaN equals nothing, so it
    // falls through to the nine-digit text.
    if (std::strtof(shorter, nullptr) == value) return shorter;
  }
  return buffer;
}

}  // namespace Orvane
