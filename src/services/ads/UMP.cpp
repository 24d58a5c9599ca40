#include "services/ads/UMP.h"

#include "engine/core/Log.h"

namespace Orvane {

engine::Routine UMP::DOGatherConsent(engine::Routine onCanRequestAd) {
  std::string status = "UNKNOWN";
  if (isChecking) {
    engine::Log::Error(logPrefix + status + " CHECKING");
    co_return;
  }
  isChecking = true;
  engine::Log::Info(logPrefix + status + " --> UPDATE");
  engine::Log::Info(logPrefix + status + " --> WAIT!");

  // No consent region here: the update answers at once that consent is not required.
  status = "NOTREQUIRED";
  engine::Log::Info(logPrefix + "Update " + status + " -- Consent has already been gathered or not required");
  isChecking = false;

  engine::Log::Info(logPrefix + status);
  co_await std::move(onCanRequestAd);
}

}  // namespace Orvane
