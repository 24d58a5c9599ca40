#include "core/ui/NumberHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/ui/NumberText.h"

namespace Orvane {

namespace {

// Beyond this a figure no longer fits the integer it is formatted through.
constexpr double kLargest = 9e15;

double Finite(float value) { return std::isfinite(value) ? std::clamp<double>(value, -kLargest, kLargest) : 0.0; }

// value with `decimals` digits after the point, halves away from zero (NumberText::Fixed rounds as printf
// does), no grouping.
std::string Fixed(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  auto scaled = static_cast<int64_t>(std::round(std::abs(value) * scale));
  std::string digits = std::to_string(scaled);
  if (digits.size() <= static_cast<size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
  size_t point = digits.size() - static_cast<size_t>(decimals);
  std::string text = digits.substr(0, point) + "." + digits.substr(point);
  return value < 0 && scaled != 0 ? "-" + text : text;
}

}  // namespace

std::string NumberHelper::ConvertToString(float value, int digits) {
  if (digits == 1 || digits == 2) return Fixed(Finite(value), digits);
  double rounded = std::round(Finite(value));
  if (rounded == 0) return "0";
  return NumberText::Grouped(static_cast<long long>(rounded));
}

std::string NumberHelper::ConvertToString(int32_t value) { return NumberText::Grouped(value); }

}  // namespace Orvane
