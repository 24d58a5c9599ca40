#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The earlier shop.
class UIShop : public engine::ComponentOf<UIShop, PopupBase> {};

}  // namespace Orvane
