#include "core/data/DataManager.h"

namespace Orvane {

void DataManager::Awake() { instance_ = this; }

void DataManager::OnDestroy() {
  DataManagerBase::OnDestroy();
  if (instance_ == this) instance_ = nullptr;
}

void DataManager::SetLevelData() {
  isUnlockMode = false;
  CheckModeUnlock();

  LevelModel* current = CurrentLevel();
  LevelModel* next = nullptr;
  if (current && levels) {
    for (LevelModel* level : levels->AllLevels()) {
      if (level->ID > player_.currentLevel && level->LevelType == current->LevelType && (!next || level->ID < next->ID)) {
        next = level;
      }
    }
  }
  if (next && next->ID != 0) {
    player_.currentLevel = next->ID;
    next->Unlock = true;
    Save();
    return;
  }

  if (AutoUnlockMode && TotalMode() >= player_.currentMode + 1) {
    isUnlockMode = true;
    player_.currentMode += 1;
    modeToUnlock = player_.currentMode;
    OnUnlockMode.Raise(modeToUnlock);
    levels->UnlockMode(modeToUnlock, false);
    if (LevelModel* first = levels->FirstLevel(static_cast<MODE_TYPE>(modeToUnlock))) player_.currentLevel = first->ID;
  }
  Save();
}

void DataManager::CheckModeUnlock() {
  if (!levels) return;
  for (ModeModel& mode : levels->Modes) {
    if (mode.Unlock || mode.UnlockType != CURRENCY_TYPE::LEVEL || mode.Price != player_.currentLevel) continue;
    isUnlockMode = true;
    modeToUnlock = mode.ID;
    levels->UnlockMode(mode.ID, false);
    OnUnlockMode.Raise(mode.ID);
  }
}

}  // namespace Orvane
