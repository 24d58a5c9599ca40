#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/FullScreenAdUnit.h"
#include "services/ads/InterName.h"
#include "services/ads/NativeAdProxies.h"

namespace platform {
class FullScreenAd;
}

namespace Orvane {

// An interstitial slot: a waterfall of ad unit ids loaded through the ad network, or a native
// full-screen ad of the native-ad library. Its show runs the completion exactly once.
class AdmobInter : public FullScreenAdUnit {
 public:
  InterName interName = InterName::None;
  bool preload = false;
  bool useNative = false;
  bool use2Id = false;
  std::vector<std::string> inter_android;
  std::vector<std::string> inter_ios;
  std::string currentPlacement = "start";
  std::function<void()> OnInterComplete;
  int interRetry = 0;
  // Native path: a native full-screen ad is loaded.
  bool isReady = false;
  std::shared_ptr<platform::FullScreenAd> interstitial;
  std::optional<NativeAdFullScreen> nativeAd;

  std::string Inter_name() const { return InterNameText(interName); }
  bool Use2IdAndroid() const { return use2Id && inter_android.size() > 1; }
  void SetIDAndroid(const std::string& id) { inter_android = {id}; }
  // This unit takes the native full-screen path.
  bool UsesNativePath() const;
  // An ad can be shown now.
  bool Ready() const;

  // Waterfall load; false when no request was sent, so that no outcome will be reported (gated off,
  // loading, no id left, failure cap).
  bool LoadAdmobInter(bool reset);
  // Load of a native full-screen ad. Without the library or enough ids it reports a failed load at
  // once. True: an outcome is or will be reported.
  bool LoadAndroidInter();
  void ShowAdmobInter(std::function<void()> onSuccess, const std::string& place);

 private:
  std::string UnitName() const override { return Inter_name(); }
  bool Gated() const override;
  const std::vector<std::string>& Ids() const override { return inter_android; }
  int& Retry() override { return interRetry; }
  std::shared_ptr<platform::FullScreenAd>& LoadedAd() override { return interstitial; }
  void SendRequest(const std::string& id, platform::LocalAdNetwork::LoadCallback onLoaded) override;
  void OnLoadSucceeded() override;
  void OnIdFailed(int code, const std::string& message) override;
  void OnWaterfallFailed() override;
  void AttachShowHandlers();
  void Complete();
  void SendShowEvent(void (*send)(const std::string&, const std::string&, int, int)) const;
  void ReloadAfterShow();
  void SubscribeNative(NativeAdFullScreen& ad);
  void StartNativeLoad();
};

}  // namespace Orvane
