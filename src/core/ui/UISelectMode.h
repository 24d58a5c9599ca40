#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The earlier mode selection screen.
class UISelectMode : public engine::ComponentOf<UISelectMode, PopupBase> {};

}  // namespace Orvane
