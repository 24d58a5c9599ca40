#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The earlier endless and free-ride selection screen.
class UISelectEndless : public engine::ComponentOf<UISelectEndless, PopupBase> {
 public:
  // The mode the screen selects for (the catalogue's mode ID).
  int modeId = 0;
};

}  // namespace Orvane
