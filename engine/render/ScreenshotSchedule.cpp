/*
 * Parses time-and-path requests and hands out the paths whose time has come, dropping them from
 * the list as it does.
 */
#include "engine/render/ScreenshotSchedule.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<ScreenshotSchedule::Shot> ScreenshotSchedule::Parse(const std::string& text) {
  size_t colon = text.find(':');
  // Only the first colon splits, so the path may contain more of them.
  if (colon == std::string::npos || colon + 1 >= text.size()) return std::nullopt;
  double at = 0;
  const char* end = text.data() + colon;
  auto [ptr, error] = std::from_chars(text.data(), end, at);
  // Parsing must stop exactly at the colon: "12x:a.png" stops at x and is refused.
  if (error != std::errc() || ptr != end || !std::isfinite(at) || at < 0) return std::nullopt;
  return Shot{at, text.substr(colon + 1)};
}

std::vector<std::string> ScreenshotSchedule::TakeDue(double now) {
  std::vector<std::string> due;
  for (auto it = shots_.begin(); it != shots_.end();) {
    // The small tolerance keeps rounding in the summed clock from delaying a shot by a frame.
    if (it->at <= now + 1e-9) {
      due.push_back(it->path);
      it = shots_.erase(it);
    } else {
      ++it;
    }
  }
  return due;
}

}  // namespace engine
