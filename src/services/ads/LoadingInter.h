#pragma once
#include <functional>
#include <string>

#include "core/pool/StaticInstance.h"

namespace Orvane {

// The interstitial gate every screen passes before an action that may show an interstitial;
// the action always runs afterwards.
class LoadingInter : public StaticInstance<LoadingInter> {
 public:
  void ShowInter(const std::string& /*placement*/, std::function<void()> onSuccess, bool /*isShow*/ = true) {
    if (onSuccess) onSuccess();
  }
};

}  // namespace Orvane
