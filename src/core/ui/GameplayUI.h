#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The in-ride HUD.
class GameplayUI : public engine::ComponentOf<GameplayUI, PopupBase> {
 public:
  // Pauses the ride when the player comes back to the app.
  void OnPauseOpenApp() {}
};

}  // namespace Orvane
