#pragma once
#include <cstdint>
#include <string>

#include "core/data/DataManagerBase.h"
#include "engine/core/Event.h"

namespace Orvane {

// The data manager of the boot scene; the latest one made is the Instance.
class DataManager : public engine::ComponentOf<DataManager, DataManagerBase> {
 public:
  static DataManager* Instance() { return instance_; }

  int32_t version = 0;
  std::string appID_ios;
  std::string bundle_android;
  engine::Event<int32_t> OnUnlockMode;  // with the id of the mode unlocked
  bool isUnlockMode = false;
  int32_t modeToUnlock = 0;

  void Awake() override;
  void OnDestroy() override;

  // Moves the player to the next level of the same mission type, else into the next mode.
  void SetLevelData();
  // Unlocks the locked modes whose rule is "reach level Price" and whose Price is the current level.
  void CheckModeUnlock();

 private:
  static inline DataManager* instance_ = nullptr;
};

}  // namespace Orvane
