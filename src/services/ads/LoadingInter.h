#pragma once
#include <functional>
#include <string>

#include "core/pool/StaticInstance.h"

namespace Orvane {

// The interstitial gate every screen passes before an action that may show an interstitial; the
// action always runs exactly once afterwards.
class LoadingInter : public StaticInstance<LoadingInter> {
 public:
  float defaultTimeWait = 6;

  // Ads off: the player record's flag (there is none), the remote interstitial switches, or no
  // data manager yet.
  bool RemoveAds() const;
  void ShowInter(const std::string& placement, std::function<void()> onSuccess, bool isShow = true);
};

}  // namespace Orvane
