#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/PersistentSingleton.h"
#include "engine/core/Event.h"
#include "engine/math/Vec2.h"
#include "platform/ads/AdTypes.h"
#include "services/ads/ADTYPE.h"
#include "services/ads/AdEnums.h"
#include "services/ads/AdmobInter.h"
#include "services/ads/AdmobNative.h"
#include "services/ads/AdmobReward.h"
#include "services/ads/InterName.h"
#include "services/ads/MrecBanner.h"
#include "services/ads/MrecName.h"
#include "services/remote/IRemoteInterIds.h"

namespace platform {
class BannerView;
class FullScreenAd;
class LocalAdNetwork;
class NativeAdsManager;
}  // namespace platform

namespace Orvane {

struct RemoteConfig;

// The ad layer's single entry point. It starts the ad network, loads the splash interstitial and
// medium rectangle while the loading screen runs, then preloads the regular ads; it shows
// interstitials behind a pacing gate, rewarded ads for a reason, medium rectangles at named slots,
// and freezes the game's time and fades the sound while a full-screen ad shows. Every answer of the
// network and of the native-ad library reaches it on the main thread.
class AdsController : public PersistentSingleton<AdsController>, public IRemoteInterIds {
 public:
  static constexpr float kDefaultScreenScale = 2.8125f;
  static constexpr float kDefaultScreenWidth = 384;
  static constexpr float kFreezeFadeSeconds = 0.25f;
  static constexpr float kUnfreezeFadeSeconds = 1;
  static constexpr float kShowAdsClearDelay = 1;

  // Settings, as the scene sets them.
  std::string small_banner = "small_banner";
  float defaultDuration = 30;
  std::string ironsrc = "ironsrc";
  std::string logPrefix = "[AdsController] ";
  AD_MEDIATION Mediation = AD_MEDIATION::NONE;
  bool disableMediation = false;
  bool iOSPause = false;
  bool RaiseOnMainThread = true;
  bool useSmallBanner = false;
  bool collapseBanner = false;
  bool adaptiveBanner = false;
  platform::AdAnchor small_banner_pos = platform::AdAnchor::Bottom;
  std::vector<std::string> small_banner_android;
  bool useMrecOpen = true;
  std::vector<MrecBanner> mrec_banner;
  std::vector<AdmobInter> InterAds;
  std::vector<AdmobReward> RewardAds;
  bool useAppOpen = true;
  bool preloadAdOpen = false;
  std::vector<std::string> openad_android;
  std::vector<AdmobNative> NativeAds;
  bool logDebug = false;

  // Run-time state.
  bool firstStart = true;
  // Real seconds (the engine's monotonic unscaled clock) that interstitial pacing counts from.
  double lastAdTime = 0;
  int adCount = 0;
  bool gameLoaded = false;
  bool hideApp = false;
  bool ShowAds = false;
  bool loadAllAds = false;
  std::string interPlacement = "start";
  std::string rewardPlacement;
  ADTYPE currentAdType = ADTYPE::NONE;
  float ScreenScale = kDefaultScreenScale;
  float ScreenWidth = kDefaultScreenWidth;
  std::shared_ptr<platform::BannerView> bannerSmall;
  bool showSmallBanner = false;
  int smallBannerRetry = 0;
  bool smallBannerLoading = false;
  std::shared_ptr<platform::FullScreenAd> openAd;
  int openAdsRetry = 0;
  bool loadOpenAd = false;

  engine::Event<> OnFirstAdsLoaded;
  engine::Event<> OnRewardNotReady;
  engine::Event<ADTYPE> OnRewardComplete;
  engine::Event<> OnRewardLoaded;
  engine::Event<> OnRewardLoadFail;
  // true: the player came back to the app and a come-back interstitial follows.
  engine::Event<bool> OnAppOpenLoad;
  engine::Event<> OnInterLoaded;
  engine::Event<> OnInterFailed;
  engine::Event<MrecName> OnMrecLoaded;
  engine::Event<MrecName> OnMrecFail;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Gates.
  bool RemoveAds() const;
  bool DisabledAds() const;
  bool UseAdmobInter() const;
  bool UseAdmobReward() const;
  bool UseAdmobBanner() const;
  bool UseAdmobMrec() const;
  bool UseAdmobInterSplash() const;
  bool UseNativeAndroid() const;
  bool UseFANNetwork() const;
  bool UseOpenAd() const;
  bool UserOrganic() const;
  bool UseInterOpen() const;
  float DurationBetweenAds() const;
  float TimeFirstInter() const;
  int TimeLeftNativeAds() const;
  int TimeVisibleClose() const;
  int TimeEnableClose() const;
  int TimeLeftNativeAdsInterOpen() const;
  int TimeVisibleCloseInterOpen() const;
  int TimeEnableCloseInterOpen() const;
  bool IsInterCrash() const;
  int CurrentLevel() const;
  int CurrentMode() const;
  bool PreloadInterDefault() const;
  bool PreloadRewardDefault() const;
  engine::Vec2 ScreenSize() const;

  // Start of the ad network: the first one with the splash ads, and the one after the network came
  // back following an offline start.
  void InitSplashInter();
  void InitGoogleAds();

  void ShowInterSplash(std::function<void()> onComplete);
  // A paced interstitial; onSuccess runs exactly once, after the ad or at once.
  void ShowInter(const std::string& place, std::function<void()> onSuccess);
  bool IsInterReady() const;
  bool AdmobInterReady(InterName name) const;
  // Loads return whether an outcome is or will be reported.
  bool LoadAdmobInter(InterName name);
  bool PreloadAdmobInter(InterName name);

  // A rewarded ad for a reason; onSuccess runs only when the reward is earned.
  void ShowReward(ADTYPE adType, std::function<void()> onSuccess = {});
  bool IsRewardReady() const;
  bool AdmobRewardReady(RewardName name) const;
  bool LoadAdmobReward(RewardName name);
  bool PreloadAdmobReward(RewardName name);

  void ShowMrec(MrecName name, bool reload = false, RectanglePosition showPos = RectanglePosition::None);
  void HideMrec(MrecName name);
  void HideMrec();
  bool LoadMrec(MrecName name);

  void LoadSmallBanner(bool reset);
  void ShowSmallBanner();
  void HideSmallBanner();
  void DisplayBanner(bool active);
  void LoadAdOpen(bool reset);

  void RequestNativeAndroid();
  void RemoveNativeAndroid();
  // Native-ad panels belong to mediations this game does not use: nothing fills them.
  void RequestNative(NativeName /*name*/, engine::GameObject* /*panel*/) {}
  void SetNativeAds(NativeName /*name*/, engine::GameObject* /*panel*/) {}
  // A message of the native-ad library, by method name (any thread).
  void OnNativeMessage(const std::string& method, const std::string& argument);
  platform::NativeAdsManager* NativeManager() const { return nativeManager_.get(); }

  // Full-screen freeze: time stands still and the sound fades out; OpenGameSound ends it.
  void Freeze();
  void OpenGameSound();
  void SetVolumeFade(float end, float duration);
  // Runs an answer of the network on the main thread at the next frame.
  void ExecuteAction(std::function<void()> action);
  void OnAdPaid(const platform::AdValue& value);
  // Remote configuration replaces the id list of every interstitial unit of that name.
  void SetInterIdAndroid(InterName name, const std::string& id) override;

  // Final outcomes of the units' loads.
  void LoadInterSuccess(InterName name);
  void LoadInterFail(InterName name);
  void LoadMrecSuccess(MrecName name);
  void LoadMrecFail(MrecName name);

  static std::string Trim(const std::string& text);

 private:
  const RemoteConfig* Remote() const;
  void Write(const std::string& line) const;
  void WriteError(const std::string& line) const;
  void InitNetwork(std::function<void()> onReady);
  void SplashStep();
  void SplashAdsLoaded();
  void LoadAdmobAds();
  void PreloadAds();
  bool IsDuration();
  void ShowAdmobInter(std::function<void()> onSuccess, InterName name);
  void ShowAdmobReward(std::function<void()> onSuccess, RewardName name);
  void OnAppStateChanged(platform::AppState state);
  void InitNativeLibrary();
  AdmobInter* FindInter(InterName name);
  const AdmobInter* FindInter(InterName name) const;
  AdmobReward* FindReward(RewardName name);
  const AdmobReward* FindReward(RewardName name) const;
  MrecBanner* FindMrec(MrecName name);
  void OnSmallBannerLoaded();
  void OnSmallBannerFailed(const platform::AdError& error);
  void OnOpenAdLoaded(std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error);
  void OnNativeLoaded(const std::string& unit);
  void OnNativeFailedToLoad(const std::string& payload);
  void OnNativeImpression(const std::string& unit);
  void OnNativeClicked(const std::string& unit);
  void OnNativeClickClosed(const std::string& unit);
  void OnNativeImpressAds(const std::string& payload);

  platform::LocalAdNetwork* network_ = nullptr;
  std::shared_ptr<platform::NativeAdsManager> nativeManager_;
  int appStateId_ = 0;
};

}  // namespace Orvane
