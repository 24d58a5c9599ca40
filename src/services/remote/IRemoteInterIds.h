#pragma once
#include <string>

#include "services/ads/InterName.h"

namespace Orvane {

// The interstitial units whose ad unit ids remote configuration may replace (the ad controller's).
class IRemoteInterIds {
 public:
  virtual ~IRemoteInterIds() = default;
  // Every interstitial unit of that name gets the single id as its whole id list.
  virtual void SetInterIdAndroid(InterName name, const std::string& id) = 0;
};

}  // namespace Orvane
