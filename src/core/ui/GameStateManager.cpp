/*
 * Tracks the current and previous menu state and raises a flag on entering a change-bike state.
 */
#include "core/ui/GameStateManager.h"

namespace Orvane {

void GameStateManager::ChangeGameState(GAME_STATE _state) {
  lastState = curState;
  curState = _state;
  CheckChangeBike();
}

void GameStateManager::ChangeToLastState() {
  // lastState is left alone, so a second call in a row changes nothing.
  curState = lastState;
  CheckChangeBike();
}

void GameStateManager::CheckChangeBike() {
  if (curState == GAME_STATE::ChangeBikeEndless) isChangingBikeEndless = true;
  if (curState == GAME_STATE::ChangeBikeCareer) isChangingBikeCareer = true;
}

}  // namespace Orvane
