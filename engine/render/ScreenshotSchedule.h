#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Pictures to take at given times of the game's clock (--screenshot-at T:PATH).
class ScreenshotSchedule {
 public:
  struct Shot {
    double at = 0;
    std::string path;
  };

  // "12.5:out/race.png"; nothing when the time is not a number of seconds >= 0 or the path is empty.
  static std::optional<Shot> Parse(const std::string& text);

  void Add(Shot shot) { shots_.push_back(std::move(shot)); }
  // The paths of the shots due by now that were not taken yet, each given once.
  std::vector<std::string> TakeDue(double now);
  bool empty() const { return shots_.empty(); }

 private:
  std::vector<Shot> shots_;
};

}  // namespace engine
