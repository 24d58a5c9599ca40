#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "core/data/DataManagerBase.h"
#include "core/data/IDataEvents.h"
#include "core/pool/StaticInstance.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Orvane {

// The data manager of the boot scene; the latest one made is the Instance.
class DataManager : public StaticInstance<DataManager, DataManagerBase> {
 public:
  int32_t version = 0;
  std::string appID_ios;
  std::string bundle_android;  // empty: the game's own package identifier
  // The host of the store's listing pages.
  static constexpr const char* kDefaultStoreHost = "play.google.com";
  std::string storeHost = kDefaultStoreHost;
  engine::Event<int32_t> OnUnlockMode;  // with the id of the mode unlocked
  bool isUnlockMode = false;
  int32_t modeToUnlock = 0;
  // Where the attribution event goes (none: not sent).
  IDataEvents* events = nullptr;
  // The country lookup service, answering {"ip": ..., "country": ...}; empty: no lookup.
  std::string countryService;

  // Moves the player to the next level of the same mission type, else into the next mode.
  void SetLevelData();
  // Unlocks the locked modes whose rule is "reach level Price" and whose Price is the current level.
  void CheckModeUnlock();

  // The attribution answer (a JSON object): with AF_Conversion on, an "af_status" text reports the
  // install as organic or acquired. A missing, null or non-text "af_status" counts as absent.
  void UserConversion(const nlohmann::json& conversionData);
  // Asks the country service for the player's country and stores it in the record (no save).
  engine::Routine DetectCountry();
};

}  // namespace Orvane
