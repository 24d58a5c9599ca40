#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The loading screen shown at start-up and before every scene swap.
class UILoading : public engine::ComponentOf<UILoading, PopupBase> {
 public:
  // Normal (not start-up) loading mode; the bar runs on its own.
  void LoadNormal() {}
};

}  // namespace Orvane
