#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// An empty popup of the earlier set, with no behaviour of its own.
class UIBroke : public engine::ComponentOf<UIBroke, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIBroke";
};

}  // namespace Orvane
