#include "core/ui/Helpers.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace Orvane {

namespace {

// At least two digits, as the "00" format writes them.
std::string TwoDigits(long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%02ld", value);
  return text;
}

long WholeHundredths(float seconds) { return static_cast<long>(static_cast<double>(seconds) * 100.0); }

}  // namespace

const engine::WaitForSeconds& Helpers::GetWait(float time) {
  static std::map<float, engine::WaitForSeconds> waitDictionary;
  auto it = waitDictionary.find(time);
  if (it == waitDictionary.end()) it = waitDictionary.emplace(time, engine::WaitForSeconds{time}).first;
  return it->second;
}

std::string Helpers::FormatSeconds(float seconds) {
  long hundredths = WholeHundredths(seconds);
  return TwoDigits(hundredths / 6000) + ":" + TwoDigits(hundredths % 6000 / 100) + "." +
         TwoDigits(hundredths % 100);
}

std::string Helpers::FormatSecondsUI(float seconds) {
  long hundredths = WholeHundredths(seconds);
  return TwoDigits(hundredths / 6000) + ":" + TwoDigits(hundredths % 6000 / 100);
}

std::string Helpers::FormatTimeSpanToHour(std::chrono::seconds span) {
  long total = static_cast<long>(span.count());
  return TwoDigits(total / 3600) + ":" + TwoDigits(total % 3600 / 60) + ":" + TwoDigits(total % 60);
}

std::string Helpers::FormatTimeSpanToMinute(std::chrono::seconds span) {
  long total = static_cast<long>(span.count());
  return TwoDigits(total % 86400 / 3600) + ":" + TwoDigits(total % 3600 / 60) + ":" + TwoDigits(total % 60);
}

std::string Helpers::FormatDistance(float distance) {
  // Halves of a hundredth round away from zero, as the game's number texts do.
  long hundredths = std::lround(static_cast<double>(distance) * 100.0);
  const char* sign = hundredths < 0 ? "-" : "";
  long magnitude = std::labs(hundredths);
  return sign + TwoDigits(magnitude / 100) + "." + TwoDigits(magnitude % 100) + "km";
}

}  // namespace Orvane
