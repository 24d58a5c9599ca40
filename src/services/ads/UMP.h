#pragma once
#include <string>

#include "core/pool/PersistentSingleton.h"
#include "engine/core/Routine.h"

namespace Orvane {

// Gathers the user's consent before any ad is requested, then runs the ad start-up routine.
class UMP : public PersistentSingleton<UMP> {
 public:
  std::string logPrefix = "UMP ";
  // A gathering is waiting for the consent service.
  bool isChecking = false;

  engine::Routine DOGatherConsent(engine::Routine onCanRequestAd);
};

}  // namespace Orvane
