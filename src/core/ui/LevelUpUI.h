#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The player level-up screen.
class LevelUpUI : public engine::ComponentOf<LevelUpUI, PopupBase> {
 public:
  // Set when the new player level unlocks a mode.
  bool isNotBackToNewMode = false;
};

}  // namespace Orvane
