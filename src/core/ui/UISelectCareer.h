#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The earlier career selection screen.
class UISelectCareer : public engine::ComponentOf<UISelectCareer, PopupBase> {};

}  // namespace Orvane
