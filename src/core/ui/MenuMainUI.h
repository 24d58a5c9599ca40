#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The garage's main menu.
class MenuMainUI : public engine::ComponentOf<MenuMainUI, PopupBase> {};

}  // namespace Orvane
