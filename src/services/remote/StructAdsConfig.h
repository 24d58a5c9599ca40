#pragma once
#include <optional>
#include <string>

namespace Orvane {

// The ad unit ids that the remote "AdsConfig" may carry.
struct StructAdsConfig {
  std::string Inter_Open;
  std::string Inter_Default;
  std::string Mrec_Open;
  std::string Mrec_Default;
  std::string Mrec_Endlevel;
  std::string Reward_Default;
  std::string Native_Banner;

  // The ids of an "AdsConfig" JSON object; nothing for empty, null or malformed JSON. Fields of
  // the wrong type are skipped with a warning.
  static std::optional<StructAdsConfig> Parse(const std::string& json);

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Inter_Open", self.Inter_Open);
    field("Inter_Default", self.Inter_Default);
    field("Mrec_Open", self.Mrec_Open);
    field("Mrec_Default", self.Mrec_Default);
    field("Mrec_Endlevel", self.Mrec_Endlevel);
    field("Reward_Default", self.Reward_Default);
    field("Native_Banner", self.Native_Banner);
  }
};

}  // namespace Orvane
