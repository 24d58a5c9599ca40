#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The daily spin.
class SpinUI : public engine::ComponentOf<SpinUI, PopupBase> {};

}  // namespace Orvane
