#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The top bar: currencies, player level and name, back button.
class UITop : public engine::ComponentOf<UITop, PopupBase> {};

}  // namespace Orvane
