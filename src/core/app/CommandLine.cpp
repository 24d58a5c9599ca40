/*
 * Reads the arguments from left to right into one options struct and stops at the first mistake
 * with a message for the user. Flags stand alone, while the other options take the next argument
 * as their value.
 */
#include "core/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace Orvane {

namespace {

// The whole text must be used up: "12abc" stops at the "a" and is refused.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end;
}

}  // namespace

std::variant<CommandLine, std::string> CommandLine::Parse(int argc, const char* const argv[]) {
  CommandLine options;
  // Skips the program name, so argc must be at least 1.
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--headless") {
      options.headless = true;
      continue;
    }
    if (option == "--stats") {
      options.stats = true;
      continue;
    }
    // Checked before the value is fetched, so an unknown last option is reported as unknown and
    // not as lacking a value.
    if (option != "--seconds" && option != "--data-dir" && option != "--seed" && option != "--script" &&
        option != "--screenshot-at") {
      return "unknown option '" + option + "'";
    }
    if (i + 1 >= args.size()) return option + " needs a value";
    const std::string& value = args[++i];
    if (option == "--seconds") {
      // from_chars also accepts "inf" and "nan", and nan would pass the <= 0 test, hence isfinite.
      if (!ParseNumber(value, options.seconds) || !std::isfinite(options.seconds) || options.seconds <= 0) {
        return "--seconds needs a positive number of seconds, not '" + value + "'";
      }
    } else if (option == "--seed") {
      uint64_t seed = 0;
      if (!ParseNumber(value, seed)) return "--seed needs a whole number, not '" + value + "'";
      options.seed = seed;
    } else if (option == "--screenshot-at") {
      auto shot = engine::ScreenshotSchedule::Parse(value);
      if (!shot) return "--screenshot-at needs SECONDS:FILE.png, not '" + value + "'";
      options.screenshots.push_back(*shot);
    } else if (option == "--data-dir") {
      if (value.empty()) return "--data-dir needs a folder";
      options.dataDir = value;
    } else {
      options.scriptPath = value;
    }
  }
  return options;
}

}  // namespace Orvane
