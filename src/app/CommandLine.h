#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/ScreenshotSchedule.h"
#include "platform/ads/AdTypes.h"
#include "platform/consent/LocalConsent.h"

namespace Orvane {

// The options of the game executable; Usage() lists them.
struct CommandLine {
  bool help = false;
  bool headless = false;
  double seconds = 0;  // 0: run until closed
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::string scriptPath;
  std::vector<engine::ScreenshotSchedule::Shot> screenshots;
  bool stats = false;
  // A screen to show once the start sequence has finished (developer option).
  std::string openScreen;
  platform::AdFillMode ads = platform::AdFillMode::Fill;
  platform::ConsentMode consent = platform::ConsentMode::NotRequired;
  bool analytics = true;
  std::string remoteConfig;
  std::string attribution = "organic";
  // The idle ride features to switch on ("ghost,pickups,nitro,lives"); empty for none.
  std::string rideExtras;
  // The catalogue to renumber (--author force-data CATALOGUE); empty for a game run.
  std::string authorCatalogue;

  // The options, or a message saying what is wrong with them.
  static std::variant<CommandLine, std::string> Parse(int argc, const char* const argv[]);
  // One line for each option, with what it does.
  static std::string Usage();
};

}  // namespace Orvane
