#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Orvane {

// The options of the game executable:
//   --headless        no window, frames as fast as the machine allows
//   --seconds S       stop after S seconds of the game's clock
//   --data-dir DIR    the folder of the save data
//   --seed N          seed of the game-wide random source
//   --script FILE     a timed input script (see InputScript)
struct CommandLine {
  bool headless = false;
  double seconds = 0;  // 0: run until closed
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::string scriptPath;

  // The options, or a message saying what is wrong with them.
  static std::variant<CommandLine, std::string> Parse(int argc, const char* const argv[]);
};

}  // namespace Orvane
