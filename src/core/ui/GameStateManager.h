#pragma once
#include "core/pool/StaticInstance.h"

namespace Orvane {

enum class GAME_STATE {
  Garage = 0,
  Shop = 1,
  Spin = 2,
  SelectMode = 3,
  SelectCareer = 4,
  SelectEndless = 5,
  ChangeBikeCareer = 6,
  ChangeBikeEndless = 7,
  Ingame = 8,
};

// The menu state, for the back button and the change-bike flow.
class GameStateManager : public StaticInstance<GameStateManager> {
 public:
  GAME_STATE curState = GAME_STATE::Garage;
  GAME_STATE lastState = GAME_STATE::Garage;
  bool isChangingBikeCareer = false;
  bool isChangingBikeEndless = false;

  void ChangeGameState(GAME_STATE _state);
  // Back to the last state, which stays the last state.
  void ChangeToLastState();
  // Sets the change-bike flags for the current state.
  void CheckChangeBike();
  void CheckShowBtnBack() {}
};

}  // namespace Orvane
