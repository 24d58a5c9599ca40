#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The first-run language screen.
class UILanguage : public engine::ComponentOf<UILanguage, PopupBase> {};

}  // namespace Orvane
