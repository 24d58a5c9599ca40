#include "services/ads/LoadingInter.h"

#include "core/data/DataManager.h"
#include "services/ads/AdsController.h"

namespace Orvane {

// Without a data manager nothing can say ads are on, so the gate lets the action through.
bool LoadingInter::RemoveAds() const {
  DataManager* data = DataManager::Instance();
  if (!data) return true;
  const RemoteConfig& remote = data->playerModel().remoteConfig;
  return !remote.ShowInter || !remote.UseAdmobInter;
}

void LoadingInter::ShowInter(const std::string& placement, std::function<void()> onSuccess, bool isShow) {
  AdsController* ads = AdsController::Instance();
  if (ads && isShow && !RemoveAds()) {
    ads->ShowInter(placement, std::move(onSuccess));
  } else if (onSuccess) {
    onSuccess();
  }
}

}  // namespace Orvane
