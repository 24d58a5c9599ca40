/*
 * Loads one full-screen ad by trying the unit's ids in turn until one answers with an ad or none
 * is left. LoadWaterfall starts the run, and each failure or time-out either requests the next id
 * or ends it. Answers are moved to the main thread before they touch the unit's state.
 */
#include "services/ads/FullScreenAdUnit.h"

#include "platform/ads/FullScreenAd.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

constexpr int kTimeoutCode = -1;

}  // namespace

bool FullScreenAdUnit::LoadWaterfall(bool reset) {
  if (Gated()) return false;
  if (isLoading) {
    Log("Admob " + UnitName() + " is loading already");
    return false;
  }
  if (!MayRequest(reset, Retry(), Ids().size())) return false;
  Request();
  return true;
}

void FullScreenAdUnit::Request() {
  const int ticket = BeginRequest([this] { OnLoadFailed(kTimeoutCode, "no answer in time"); });
  std::shared_ptr<platform::FullScreenAd>& loaded = LoadedAd();
  // The previous ad is released before its replacement is requested, so LoadedAd() stays empty
  // until success.
  if (loaded) loaded->Destroy();
  loaded.reset();
  SendRequest(Ids()[static_cast<size_t>(Retry())], [this, ticket](auto ad, auto error) {
    OnMain([this, ticket, ad, error] { OnLoaded(ticket, ad, error); });
  });
}

void FullScreenAdUnit::OnLoaded(int ticket, std::shared_ptr<platform::FullScreenAd> ad,
                                std::optional<platform::AdError> error) {
  // After a time-out the next id runs under a new ticket, so a late ad from the earlier id is
  // destroyed here instead of replacing the current load.
  if (!IsCurrent(ticket) || !isLoading) {
    if (ad) ad->Destroy();
    return;
  }
  if (error || !ad) {
    OnLoadFailed(error ? error->code : 0, error ? error->message : "no ad");
    return;
  }
  LoadedAd() = ad;
  failCount = 0;
  isLoading = false;
  OnLoadSucceeded();
}

void FullScreenAdUnit::OnLoadFailed(int code, const std::string& message) {
  OnIdFailed(code, message);
  ++failCount;
  // isLoading stays set between ids, which keeps a second LoadWaterfall call out until the run
  // ends.
  if (MoveToNextId(Retry(), Ids().size())) {
    Request();
    return;
  }
  isLoading = false;
  OnWaterfallFailed();
}

void FullScreenAdUnit::ForwardPaid(platform::FullScreenAd& ad) {
  ad.onPaid = [this](const platform::AdValue& value) { OnMain([this, value] { owner().OnAdPaid(value); }); };
}

}  // namespace Orvane
