#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The earlier profile screen.
class UIProfile : public engine::ComponentOf<UIProfile, PopupBase> {};

}  // namespace Orvane
