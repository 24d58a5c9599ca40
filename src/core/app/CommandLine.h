#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/ScreenshotSchedule.h"

namespace Orvane {

// The options of the game executable:
//   --headless        no window, frames as fast as the machine allows
//   --seconds S       stop after S seconds of the game's clock
//   --data-dir DIR    the folder of the save data
//   --seed N          seed of the game-wide random source
//   --script FILE     a timed input script (see InputScript)
//   --screenshot-at T:PATH  write a PNG of the window at T seconds of the game's clock (repeatable)
//   --stats           log the frame times (mean and 99th percentile) at exit
struct CommandLine {
  bool headless = false;
  double seconds = 0;  // 0: run until closed
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::string scriptPath;
  std::vector<engine::ScreenshotSchedule::Shot> screenshots;
  bool stats = false;

  // The options, or a message saying what is wrong with them.
  static std::variant<CommandLine, std::string> Parse(int argc, const char* const argv[]);
};

}  // namespace Orvane
