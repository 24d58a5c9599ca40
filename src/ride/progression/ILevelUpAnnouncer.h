#pragma once
#include <string>

namespace Orvane {
struct BikeModel;
}

// The level-up screen's panels for what a new player level opens.
class ILevelUpAnnouncer {
 public:
  virtual ~ILevelUpAnnouncer() = default;
  virtual void SetFeature(const std::string& text1, const std::string& text2, const std::string& thumb1,
                          const std::string& thumb2) = 0;
  virtual void SetTheme(const std::string& text1, const std::string& text2, const std::string& thumb1,
                        const std::string& thumb2) = 0;
  virtual void SetBike(const Orvane::BikeModel& bike) = 0;
};
