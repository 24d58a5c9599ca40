#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The mode selection screen.
class SelectModeUI : public engine::ComponentOf<SelectModeUI, PopupBase> {
 public:
  // The mode last shown or chosen.
  int curretMode = 1;
};

}  // namespace Orvane
