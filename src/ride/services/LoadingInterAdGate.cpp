/*
 * Forwards the ride's interstitial requests to the game's ad controllers and copes with their
 * absence.
 */
#include "ride/services/LoadingInterAdGate.h"

#include "services/ads/AdsController.h"
#include "services/ads/LoadingInter.h"

void LoadingInterAdGate::ShowInter(const std::string& placement, std::function<void()> onSuccess, bool isShow) {
  if (Orvane::LoadingInter* gate = Orvane::LoadingInter::Instance()) {
    // The action is handed over here, so running it is now the gate's job.
    gate->ShowInter(placement, std::move(onSuccess), isShow);
  } else if (onSuccess) {
    onSuccess();
  }
}

// Without an ads controller the answer is no.
bool LoadingInterAdGate::IsInterCrash() const {
  Orvane::AdsController* ads = Orvane::AdsController::Instance();
  return ads && ads->IsInterCrash();
}
