#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The first-run age screen.
class UISelectAge : public engine::ComponentOf<UISelectAge, PopupBase> {};

}  // namespace Orvane
