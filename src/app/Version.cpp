/*
 * Turns dotted text into a list of numbers, one part per pass.
 */
#include "app/Version.h"

#include <charconv>

namespace Orvane {

std::optional<Version> Version::Parse(const std::string& text) {
  Version version;
  const char* cursor = text.data();
  const char* end = text.data() + text.size();
  while (true) {
    int part = 0;
    auto [next, error] = std::from_chars(cursor, end, part);
    // An empty part fails here, so "1..2" and "1." are refused, as are negative or overflowing
    // parts.
    if (error != std::errc() || part < 0) return std::nullopt;
    version.parts_.push_back(part);
    if (next == end) break;
    if (*next != '.') return std::nullopt;
    cursor = next + 1;
  }
  if (version.parts_.size() < 2 || version.parts_.size() > 4) return std::nullopt;
  return version;
}

}  // namespace Orvane
