/*
 * Turns the program's arguments into a CommandLine, or into a message at the first thing that is
 * wrong. A static table holds the options: Parse finds each argument in it, fetches a value if the
 * entry names one and lets the entry's function check and store it, while Usage prints the same
 * table. An option added to the table is therefore parsed and listed without further changes. The
 * --author command stands outside the table, and rules that span several options are checked once
 * the loop has ended.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/ScreenOpener.h"
#include "ride/RideExtras.h"

namespace Orvane {

namespace {

// Accepts the text only if the number fills it: "12x" stops at the x and fails, as do an empty
// text, a leading space or plus sign, and a value too large for the type. With trailing characters
// out has already been written when false is returned, so callers must not use it then.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end;
}

// One option: its name, the name of its value in the usage (null for a switch), its help line and
// what it does to the options (a message when the value is not usable).
struct Option {
  const char* name;
  const char* value;
  const char* help;
  std::string (*apply)(CommandLine& options, const std::string& value);
};

// The order here is the order in the usage text. A null value name marks a switch, whose function
// is given an empty string. The lambdas capture nothing, which is what lets them be stored as
// plain function pointers.
const Option kOptions[] = {
    {"--help", nullptr, "print this help and exit",
     [](CommandLine& options, const std::string&) -> std::string {
       options.help = true;
       return {};
     }},
    {"--headless", nullptr, "no window or sound; frames run as fast as the machine allows",
     [](CommandLine& options, const std::string&) -> std::string {
       options.headless = true;
       return {};
     }},
    {"--seconds", "S", "stop after S seconds of the game's clock",
     [](CommandLine& options, const std::string& value) -> std::string {
       // The finite test is needed because from_chars also reads "inf" and "nan", and a NaN would
       // pass the comparison with zero.
       if (!ParseNumber(value, options.seconds) || !std::isfinite(options.seconds) || options.seconds <= 0) {
         return "--seconds needs a positive number of seconds, not '" + value + "'";
       }
       return {};
     }},
    {"--data-dir", "DIR", "keep the save data in DIR",
     [](CommandLine& options, const std::string& value) -> std::string {
       if (value.empty()) return "--data-dir needs a folder";
       options.dataDir = value;
       return {};
     }},
    {"--seed", "N", "seed the game's random source",
     [](CommandLine& options, const std::string& value) -> std::string {
       // Parsed into a local so that the optional stays unset unless the whole number is good; an
       // unset seed can then be told from a seed of 0. A minus sign is refused for an unsigned
       // type, so "-1" gives the message.
       uint64_t seed = 0;
       if (!ParseNumber(value, seed)) return "--seed needs a whole number, not '" + value + "'";
       options.seed = seed;
       return {};
     }},
    {"--script", "FILE", "play a timed input script",
     [](CommandLine& options, const std::string& value) -> std::string {
       options.scriptPath = value;
       return {};
     }},
    {"--screenshot-at", "T:FILE.png", "write a picture of the window at T seconds of the game's clock (repeatable)",
     [](CommandLine& options, const std::string& value) -> std::string {
       auto shot = engine::ScreenshotSchedule::Parse(value);
       if (!shot) return "--screenshot-at needs SECONDS:FILE.png, not '" + value + "'";
       options.screenshots.push_back(*shot);
       return {};
     }},
    {"--stats", nullptr, "log the frame times (mean and 99th percentile) at exit",
     [](CommandLine& options, const std::string&) -> std::string {
       options.stats = true;
       return {};
     }},
    {"--open", "SCREEN", "show SCREEN once the start sequence has finished (UIGarage, UIShop, UISelectEndless ...)",
     [](CommandLine& options, const std::string& value) -> std::string {
       if (!ScreenOpener::Known(value)) return "--open does not know the screen '" + value + "'";
       options.openScreen = value;
       return {};
     }},
    {"--ads", "MODE", "the local ad network: fill (default), nofill, silent or slow",
     [](CommandLine& options, const std::string& value) -> std::string {
       auto mode = platform::ParseAdFillMode(value);
       if (!mode) return "--ads needs fill, nofill, silent or slow, not '" + value + "'";
       options.ads = *mode;
       return {};
     }},
    {"--consent", "MODE", "the local consent service: notrequired (default), required or silent",
     [](CommandLine& options, const std::string& value) -> std::string {
       auto mode = platform::ParseConsentMode(value);
       if (!mode) return "--consent needs notrequired, required or silent, not '" + value + "'";
       options.consent = *mode;
       return {};
     }},
    {"--ride-extras", "LIST", "switch on idle ride features: ghost, pickups, nitro, lives (comma-separated)",
     [](CommandLine& options, const std::string& value) -> std::string {
       // Parse serves only as a check here; the text itself is kept, to be read again by whoever
       // applies it.
       if (!RideExtras::Parse(value)) {
         return "--ride-extras needs a list of ghost, pickups, nitro, lives, not '" + value + "'";
       }
       options.rideExtras = value;
       return {};
     }},
    {"--analytics", "on|off", "off: the analytics service reports itself unavailable",
     [](CommandLine& options, const std::string& value) -> std::string {
       if (value != "on" && value != "off") return "--analytics needs on or off, not '" + value + "'";
       options.analytics = value == "on";
       return {};
     }},
    {"--remote-config", "URL", "fetch the remote values from a file:// or http(s):// address",
     [](CommandLine& options, const std::string& value) -> std::string {
       if (value.empty()) return "--remote-config needs a value";
       options.remoteConfig = value;
       return {};
     }},
    {"--attribution", "ANSWER", "the attribution service's answer: organic (default), non-organic, fail or FILE",
     [](CommandLine& options, const std::string& value) -> std::string {
       if (value.empty()) return "--attribution needs a value";
       options.attribution = value;
       return {};
     }},
};

// Kept out of the table because it takes two words, where a table entry takes at most one. Its
// usage line is therefore written by hand and must be kept in step with Parse.
constexpr const char* kAuthor = "--author";
constexpr const char* kAuthorUsage = "  --author force-data CATALOGUE  renumber a catalogue of assets/data and exit\n";

// Matches the full name exactly, so abbreviations and the --name=value form are unknown options.
// The pointer refers to the static table and stays valid for the whole run.
const Option* FindOption(const std::string& name) {
  for (const Option& option : kOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

// What is wrong with the options taken together, or empty.
std::string CheckTogether(const CommandLine& options) {
  if (options.headless && !options.screenshots.empty()) {
    return "--screenshot-at needs the window, and --headless runs without one, so there is nothing to take a "
           "picture of";
  }
  return {};
}

}  // namespace

std::variant<CommandLine, std::string> CommandLine::Parse(int argc, const char* const argv[]) {
  CommandLine options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == kAuthor) {
      // Both following words must exist: "--author force-data" alone has argc 3 and i 1, and 3 >=
      // 3 refuses it before argv[i + 2] is read.
      if (i + 2 >= argc || std::string(argv[i + 1]) != "force-data") return "--author needs force-data CATALOGUE";
      options.authorCatalogue = argv[i + 2];
      i += 2;
      continue;
    }
    const Option* option = FindOption(name);
    if (!option) return "unknown option '" + name + "'";
    std::string value;
    if (option->value) {
      if (i + 1 >= argc) return name + " needs a value";
      // Advancing i here keeps the loop from reading the value as the next option.
      value = argv[++i];
    }
    if (std::string error = option->apply(options, value); !error.empty()) return error;
  }
  // Checked after the loop so that the result does not depend on which of the two options came
  // first.
  if (std::string error = CheckTogether(options); !error.empty()) return error;
  return options;
}

std::string CommandLine::Usage() {
  std::string usage = "usage: orvane-moto [OPTION]...\n";
  for (const Option& option : kOptions) {
    std::string left = std::string("  ") + option.name + (option.value ? std::string(" ") + option.value : "");
    // Pads the left column to 30 characters, or to two spaces past a longer entry so that the help
    // never touches it. "  --seed N" has 10 characters and gets 20 spaces; "  --screenshot-at
    // T:FILE.png" has 28 and just fits.
    left.resize(std::max<size_t>(left.size() + 2, 30), ' ');
    usage += left + option.help + "\n";
  }
  return usage + kAuthorUsage;
}

}  // namespace Orvane
