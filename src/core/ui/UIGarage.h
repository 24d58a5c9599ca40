#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The earlier garage with its part lists.
class UIGarage : public engine::ComponentOf<UIGarage, PopupBase> {
 public:
  // Opens the customise panel on the bike list.
  void OnOpenGarage() {}
};

}  // namespace Orvane
