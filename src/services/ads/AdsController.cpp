/*
 * Runs the ads of the game: it starts the network, loads the first ads behind the splash, gates
 * each show by remote config and elapsed time, and hands the work to the interstitial, reward and
 * rectangle units. The small banner, the app-open ad and the native-ad messages are handled here
 * directly. Network callbacks are passed through ExecuteInUpdate and test a Ref before they touch
 * the controller. Awake must come first, because it sets network_ and attaches the units. Units
 * call back into Freeze and OpenGameSound, which share the ShowAds flag with the return-to-app
 * check.
 */
#include "services/ads/AdsController.h"

#include <map>
#include <sstream>
#include <nlohmann/json.hpp>

#include "core/data/DataManager.h"
#include "core/nav/Navigation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "platform/ads/AppStateReporter.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/native/NativeAdsLibrary.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

namespace {

// These ids let a new fade or delayed clear find and kill the one still pending, so each start
// under an id must set it again.
constexpr const char* kVolumeFadeId = "SetVolumeFade";
constexpr const char* kShowAdsClearId = "OpenAdsListen";

// Unscaled, because Freeze sets the time scale to 0 and a scaled clock would stand still during an
// ad.
double Now() { return engine::Engine::Current().time().unscaledTime; }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Gives a pointer into the container, or null without a match, so the result must not be kept
// across a change of the list.
template <class Units, class Match>
auto* FindFirst(Units& units, Match match) {
  for (auto& unit : units) {
    if (match(unit)) return &unit;
  }
  // The cast gives null the same type as &unit, which the deduced return type needs. front() is
  // not evaluated inside decltype, so an empty container is fine.
  return static_cast<decltype(&units.front())>(nullptr);
}

}  // namespace

// Creation and first activation.

void AdsController::Awake() {
  PersistentSingleton::Awake();
  // An object that is not the instance stops before it takes the network or attaches units, which
  // is why OnDestroy tests network_.
  if (!IsInstance()) return;
  network_ = &platform::LocalAdNetwork::Current();
  for (auto& unit : InterAds) unit.Attach(*this, *network_);
  for (auto& unit : RewardAds) unit.Attach(*this, *network_);
  for (auto& unit : mrec_banner) unit.Attach(*this, *network_);
}

// lastAdTime starts at the present moment, so the wait before the first interstitial is counted
// from here and not from zero.
void AdsController::Start() {
  adCount = 0;
  gameLoaded = false;
  firstStart = true;
  ShowAds = false;
  loadAllAds = false;
  lastAdTime = Now();
  if (!gameObject()->GetComponent<platform::AppStateReporter>()) {
    gameObject()->AddComponent<platform::AppStateReporter>();
  }
  // The subscription can deliver after this object is gone, so the lambda holds a Ref and tests it
  // only when the queued work runs. The network pointer is captured by itself, so queueing does
  // not go through this.
  engine::Ref<AdsController> self(this);
  appStateId_ = network_->SubscribeAppState([self, network = network_](platform::AppState state) {
    network->ExecuteInUpdate([self, state] {
      if (self) self->OnAppStateChanged(state);
    });
  });
  const float scale = network_->DeviceScale();
  const float width = network_->DeviceSafeWidth();
  // A device that reports zero or less gets the default, so later layout never works with a zero
  // scale or width.
  ScreenScale = scale > 0 ? scale : kDefaultScreenScale;
  ScreenWidth = width > 0 ? width : kDefaultScreenWidth;
  InitNativeLibrary();
}

void AdsController::OnDestroy() {
  if (network_) network_->UnsubscribeAppState(appStateId_);
  for (auto& unit : mrec_banner) unit.DestroyBanner();
  if (bannerSmall) bannerSmall->Destroy();
  PersistentSingleton::OnDestroy();
}

// Gates.

const RemoteConfig* AdsController::Remote() const {
  // Null as long as there is no DataManager, so each getter below needs its own answer for that
  // case.
  DataManager* data = DataManager::Instance();
  return data ? &data->playerModel().remoteConfig : nullptr;
}

// The player record has no ads-off flag.
bool AdsController::RemoveAds() const { return false; }

// Without a config this is false while the UseAdmob gates are false too: ads are then not disabled
// as a whole, but the formats behind those gates stay off.
bool AdsController::DisabledAds() const { return Remote() && !Remote()->ShowInter; }
bool AdsController::UseAdmobInter() const { return Remote() && Remote()->UseAdmobInter; }
bool AdsController::UseAdmobReward() const { return Remote() && Remote()->UseAdmobReward; }
bool AdsController::UseAdmobBanner() const { return Remote() && Remote()->UseAdmobBanner; }
bool AdsController::UseAdmobMrec() const { return Remote() && Remote()->UseAdmobMrec; }
bool AdsController::UseAdmobInterSplash() const { return Remote() && Remote()->UseAdmobInterSplash; }
bool AdsController::UseNativeAndroid() const { return Remote() && Remote()->UseNativeAndroid; }
bool AdsController::UseFANNetwork() const { return Remote() && Remote()->UseFANNetwork; }
// The one format switch with a local fallback, useAppOpen, when there is no config.
bool AdsController::UseOpenAd() const { return Remote() ? Remote()->UseOpenAd : useAppOpen; }

bool AdsController::UserOrganic() const {
  DataManager* data = DataManager::Instance();
  return data && data->UserOrganic();
}

bool AdsController::UseInterOpen() const {
  return UseAdmobInterSplash() && !RemoveAds() && !DisabledAds() && !UserOrganic();
}

// A configured 0 or negative value counts as not set: 45 gives 45, while 0 gives defaultDuration.
float AdsController::DurationBetweenAds() const {
  return Remote() && Remote()->DurationBetweenAds > 0 ? Remote()->DurationBetweenAds : defaultDuration;
}

// From here to TimeEnableCloseInterOpen the fallback applies only when there is no config; a
// configured 0 is returned as 0, unlike in DurationBetweenAds.
float AdsController::TimeFirstInter() const { return Remote() ? Remote()->TimeFirstInter : 1; }
int AdsController::TimeLeftNativeAds() const { return Remote() ? Remote()->TimeLeftNativeAds : 5; }
int AdsController::TimeVisibleClose() const { return Remote() ? Remote()->TimeVisibleClose : 2; }
int AdsController::TimeEnableClose() const { return Remote() ? Remote()->TimeEnableClose : 3; }
int AdsController::TimeLeftNativeAdsInterOpen() const { return Remote() ? Remote()->TimeLeftNativeAdsInterOpen : 5; }
int AdsController::TimeVisibleCloseInterOpen() const { return Remote() ? Remote()->TimeVisibleCloseInterOpen : 2; }
int AdsController::TimeEnableCloseInterOpen() const { return Remote() ? Remote()->TimeEnableCloseInterOpen : 3; }

bool AdsController::IsInterCrash() const {
  DataManager* data = DataManager::Instance();
  return data && data->playerModel().completeCount >= data->remoteConfig.InterCrashFromLevel;
}

// Level 0 means that no data or no unlocked level was found; the value goes into the analytics
// calls.
int AdsController::CurrentLevel() const {
  DataManager* data = DataManager::Instance();
  LevelModel* level = data ? data->HighestLevelUnlock() : nullptr;
  return level ? level->ID : 0;
}

int AdsController::CurrentMode() const {
  DataManager* data = DataManager::Instance();
  return data ? data->playerModel().currentMode : 1;
}

bool AdsController::PreloadInterDefault() const {
  const AdmobInter* unit = FindInter(InterName::Inter_Default);
  return unit && unit->preload;
}

bool AdsController::PreloadRewardDefault() const {
  const AdmobReward* unit = FindReward(RewardName::Reward_Default);
  return unit && unit->preload;
}

engine::Vec2 AdsController::ScreenSize() const { return engine::Engine::Current().input().ScreenSize(); }

// Start of the network.

void AdsController::InitNetwork(std::function<void()> onReady) {
  platform::AdNetworkOptions options;
  options.pauseAppWhileShowing = iOSPause;
  options.raiseEventsOnMainThread = RaiseOnMainThread;
  // Adapters are skipped only if both hold: another mediation than ADMOB is chosen and
  // disableMediation is on.
  options.skipMediationAdapters = Mediation != AD_MEDIATION::ADMOB && disableMediation;
  engine::Ref<AdsController> self(this);
  network_->Initialize(options, [self, network = network_, onReady](const auto& adapters) {
    network->ExecuteInUpdate([self, adapters, onReady] {
      // Must stay ahead of onReady: the callers' lambdas hold a bare this, and this test is what
      // keeps them from running on a destroyed controller.
      if (!self) return;
      onReady();
      if (!self->logDebug) return;
      for (const auto& adapter : adapters) engine::Log::Info("Adapter " + adapter.name + " is " + adapter.state);
    });
  });
}

void AdsController::InitSplashInter() {
  Write("Admob first init");
  InitNetwork([this] {
    Write("Admob first init success");
    SplashStep();
  });
}

// The regular ads are asked for again: the loads made while offline have failed.
void AdsController::InitGoogleAds() {
  Write("Admob init");
  InitNetwork([this] {
    Write("Admob init success");
    // Set before the preload so that a splash ad settling later finds the flag in LoadAdmobAds and
    // does not start the same loads again. PreloadAds is called directly because the flag may
    // already be set from an earlier start.
    loadAllAds = true;
    PreloadAds();
  });
}

// Every early stop of a splash load counts as its final failure, and a medium rectangle that is
// not asked for as settled, so that the first ads always settle.
void AdsController::SplashStep() {
  // Two results have to settle, the rectangle and the interstitial, and each adds one to adCount.
  // If the rectangle is skipped, adCount goes to 1 here; the interstitial's end makes it 2 and
  // OnFirstAdsLoaded is raised.
  DataManager* data = DataManager::Instance();
  const bool choseAll = data && data->playerModel().chooseLang && data->playerModel().chooseAge;
  if (choseAll || !useMrecOpen) {
    ++adCount;
  } else if (!LoadMrec(MrecName::Mrec_Open)) {
    LoadMrecFail(MrecName::Mrec_Open);
  }
  // With the splash interstitial gated off its share is settled at once, through the same call
  // that a finished load would make.
  if (!UseInterOpen()) {
    SplashAdsLoaded();
  } else if (!LoadAdmobInter(InterName::Inter_Open)) {
    LoadInterFail(InterName::Inter_Open);
  }
}

// Reached once for each splash result. The event waits for the second one, as 1 > 1 is false and 2
// > 1 is true, but with ads disabled the first call already raises it. The regular loads start at
// the first result and do not wait for the other.
void AdsController::SplashAdsLoaded() {
  ++adCount;
  if (adCount > 1 || RemoveAds() || DisabledAds()) OnFirstAdsLoaded.Raise();
  LoadAdmobAds();
}

void AdsController::LoadAdmobAds() {
  // Both splash results lead here, and the flag lets only the first of them preload.
  if (loadAllAds) return;
  loadAllAds = true;
  PreloadAds();
}

// Slots that already hold a ready ad are left alone, so a repeated call does not throw away a
// loaded ad. The reward test stands outside the RemoveAds block, so removing ads would not take
// rewarded ads away.
void AdsController::PreloadAds() {
  if (!RemoveAds() && !DisabledAds()) {
    if (UseOpenAd() && preloadAdOpen) LoadAdOpen(true);
    if (!AdmobInterReady(InterName::Inter_Default)) PreloadAdmobInter(InterName::Inter_Default);
    if (UseAdmobBanner() && useSmallBanner) LoadSmallBanner(true);
  }
  if (UseAdmobReward() && !DisabledAds() && !AdmobRewardReady(RewardName::Reward_Default)) {
    PreloadAdmobReward(RewardName::Reward_Default);
  }
}

// The splash interstitial counts towards the first ads and does not raise OnInterLoaded, so
// listeners of that event hear only of the other slots.
void AdsController::LoadInterSuccess(InterName name) {
  if (name == InterName::Inter_Open) {
    SplashAdsLoaded();
  } else {
    OnInterLoaded.Raise();
  }
}

void AdsController::LoadInterFail(InterName name) {
  if (name == InterName::Inter_Open) {
    SplashAdsLoaded();
  } else {
    OnInterFailed.Raise();
  }
}

// Unlike the interstitial pair, this raises the event for the splash rectangle as well, after it
// has been counted.
void AdsController::LoadMrecSuccess(MrecName name) {
  if (name == MrecName::Mrec_Open) SplashAdsLoaded();
  OnMrecLoaded.Raise(name);
}

void AdsController::LoadMrecFail(MrecName name) {
  if (name == MrecName::Mrec_Open) SplashAdsLoaded();
  OnMrecFail.Raise(name);
}

// Interstitials.

void AdsController::ShowInterSplash(std::function<void()> onComplete) {
  // Goes to the unit directly and not through ShowInter, so the interval between ads is not
  // checked. If no ad may be shown, onComplete runs at once so that the caller can go on.
  AdmobInter* unit = FindInter(InterName::Inter_Open);
  if (UseInterOpen() && unit) {
    unit->ShowAdmobInter(std::move(onComplete), "");
  } else if (onComplete) {
    onComplete();
  }
}

void AdsController::ShowInter(const std::string& place, std::function<void()> onSuccess) {
  interPlacement = place;
  // Holds onSuccess by reference, which works because it is called only before this method
  // returns. Every refusal runs it, so the game goes on without an ad.
  auto runAction = [&onSuccess] {
    if (onSuccess) onSuccess();
  };
  if (RemoveAds()) {
    Write("Game controller not establish or removed ads");
    return runAction();
  }
  if (DisabledAds()) {
    Write("Remote config not show interstitial");
    return runAction();
  }
  // Comes after the other gates on purpose: IsDuration uses up firstStart, and a call refused
  // earlier must leave that untouched.
  if (!IsDuration()) {
    Write("Time less than duration config");
    return runAction();
  }
  switch (Mediation) {
    case AD_MEDIATION::ADMOB: return ShowAdmobInter(std::move(onSuccess), InterName::Inter_Default);
    case AD_MEDIATION::IRON:
      // This mediation logs a show and a not-ready event under its own name, then falls back to
      // AdMob if the config allows it, or else completes without an ad.
      FirebaseLogger::InterShow(ironsrc, interPlacement, CurrentLevel(), CurrentMode());
      FirebaseLogger::InterShowNotReady(ironsrc, interPlacement, CurrentLevel(), CurrentMode());
      if (UseAdmobInter()) return ShowAdmobInter(std::move(onSuccess), InterName::Inter_Default);
      Write("Don't have interstitial, don't use admob inter");
      return runAction();
    case AD_MEDIATION::NONE:
    case AD_MEDIATION::MAX: break;
  }
  runAction();
}

// Not a plain query: the first call clears firstStart whatever it returns, so ask once per
// attempt. With TimeFirstInter 1, a first call 1.5 after Start passes, and later calls are
// measured against DurationBetweenAds. The comparison is strict, so an exactly equal time is still
// too early.
bool AdsController::IsDuration() {
  const double elapsed = Now() - lastAdTime;
  if (firstStart) {
    firstStart = false;
    return elapsed > TimeFirstInter();
  }
  return elapsed > DurationBetweenAds();
}

void AdsController::ShowAdmobInter(std::function<void()> onSuccess, InterName name) {
  // A closed gate and a missing slot both end as null, so one branch below covers them and still
  // runs the completion.
  AdmobInter* unit = RemoveAds() || DisabledAds() || !UseAdmobInter() ? nullptr : FindInter(name);
  if (!unit) {
    if (onSuccess) onSuccess();
    return;
  }
  engine::Ref<AdsController> self(this);
  unit->ShowAdmobInter(
      [self, onSuccess = std::move(onSuccess)] {
        // The interval restarts when the unit reports completion, not when the show is asked for.
        // The caller's completion runs even if the controller is gone by then.
        if (self) self->lastAdTime = Now();
        if (onSuccess) onSuccess();
      },
      interPlacement);
}

// Under ADMOB the loaded slot decides alone, while under IRON the config must also allow AdMob as
// the fallback.
bool AdsController::IsInterReady() const {
  const bool admob = Mediation == AD_MEDIATION::ADMOB || (Mediation == AD_MEDIATION::IRON && UseAdmobInter());
  return admob && AdmobInterReady(InterName::Inter_Default);
}

bool AdsController::AdmobInterReady(InterName name) const {
  const AdmobInter* unit = FindInter(name);
  return unit && unit->Ready();
}

// False means that no load was started by this call; SplashStep relies on that to count the splash
// interstitial as failed instead of waiting for a callback.
bool AdsController::LoadAdmobInter(InterName name) {
  if (RemoveAds() || DisabledAds() || !UseAdmobInter()) return false;
  AdmobInter* unit = FindInter(name);
  if (!unit || unit->isLoading) return false;
  return unit->UsesNativePath() ? unit->LoadAndroidInter() : unit->LoadAdmobInter(true);
}

// The slot's own preload flag decides here; LoadAdmobInter loads without looking at it.
bool AdsController::PreloadAdmobInter(InterName name) {
  const AdmobInter* unit = FindInter(name);
  return unit && unit->preload && LoadAdmobInter(name);
}

// Rewarded ads.

void AdsController::ShowReward(ADTYPE adType, std::function<void()> onSuccess) {
  // Stored before the show because the default reward slot raises OnRewardComplete with
  // currentAdType when the reward is earned. The placement text is made from the same value.
  currentAdType = adType;
  rewardPlacement = std::string(ADTYPEName(adType));
  switch (Mediation) {
    case AD_MEDIATION::MAX:
      if (onSuccess) onSuccess();
      return;
    case AD_MEDIATION::ADMOB: return ShowAdmobReward(std::move(onSuccess), RewardName::Reward_Default);
    case AD_MEDIATION::NONE:
    case AD_MEDIATION::IRON: return;
  }
}

void AdsController::ShowAdmobReward(std::function<void()> onSuccess, RewardName name) {
  // A refusal does not run onSuccess, in contrast to the interstitial path, because here the
  // completion stands for an earned reward.
  if (DisabledAds() || !UseAdmobReward()) return;
  if (AdmobReward* unit = FindReward(name)) unit->ShowAdmobReward(std::move(onSuccess), rewardPlacement);
}

bool AdsController::IsRewardReady() const {
  const bool admob = Mediation == AD_MEDIATION::ADMOB || (Mediation == AD_MEDIATION::IRON && UseAdmobReward());
  return admob && AdmobRewardReady(RewardName::Reward_Default);
}

bool AdsController::AdmobRewardReady(RewardName name) const {
  const AdmobReward* unit = FindReward(name);
  return unit && unit->Ready();
}

bool AdsController::LoadAdmobReward(RewardName name) {
  if (DisabledAds() || !UseAdmobReward()) return false;
  AdmobReward* unit = FindReward(name);
  // The loading test comes before the call, as a load with reset would start the waterfall over
  // while a request is still out.
  return unit && !unit->isLoading && unit->LoadAdmobReward(true);
}

bool AdsController::PreloadAdmobReward(RewardName name) {
  const AdmobReward* unit = FindReward(name);
  return unit && unit->preload && LoadAdmobReward(name);
}

// Medium rectangles.

void AdsController::ShowMrec(MrecName name, bool reload, RectanglePosition showPos) {
  MrecBanner* unit = FindMrec(name);
  if (!unit) return;
  // With ads off the rectangle is hidden rather than just not shown, so one that is already on
  // screen goes away too.
  if (RemoveAds() || DisabledAds()) {
    unit->HideMrecBanner();
  } else {
    unit->ShowMrecBanner(reload, showPos);
  }
}

void AdsController::HideMrec(MrecName name) {
  if (MrecBanner* unit = FindMrec(name)) unit->HideMrecBanner();
}

void AdsController::HideMrec() {
  for (auto& unit : mrec_banner) unit.HideMrecBanner();
}

// SplashStep reads the result: false settles the splash rectangle as failed right away, true
// leaves that to the load callbacks.
bool AdsController::LoadMrec(MrecName name) {
  if (RemoveAds() || DisabledAds()) return false;
  MrecBanner* unit = FindMrec(name);
  return unit && !unit->isLoading && unit->LoadMrecBanner(true);
}

// The small banner.

void AdsController::LoadSmallBanner(bool reset) {
  // Walks small_banner_android with smallBannerRetry as the index. With two ids, a failure at 0
  // moves on to 1, and a failure there stops because 2 < 2 is false. Only a call with reset goes
  // back to the first id; the retry passes false to keep its place.
  if (RemoveAds() || DisabledAds()) return;
  smallBannerLoading = true;
  if (reset) smallBannerRetry = 0;
  // Also catches an empty list, where even index 0 is past the end.
  if (smallBannerRetry < 0 || static_cast<size_t>(smallBannerRetry) >= small_banner_android.size()) {
    smallBannerLoading = false;
    return;
  }
  // The old banner has to be destroyed before the pointer is replaced below, while it can still be
  // reached.
  if (bannerSmall) bannerSmall->Destroy();
  const std::string& id = small_banner_android[static_cast<size_t>(smallBannerRetry)];
  Write("Admob " + small_banner + " request");
  FirebaseLogger::BannerCall(small_banner, id);
  const platform::AdSize size = adaptiveBanner
                                    ? platform::AdSize::AnchoredAdaptive(static_cast<int>(network_->DeviceSafeWidth()))
                                    : platform::AdSize::Banner();
  bannerSmall = network_->CreateBanner(Trim(id), size, small_banner_pos);
  engine::Ref<AdsController> self(this);
  // Wraps each banner callback: the work is queued for the update and runs only if the controller
  // still exists. Values such as the error are captured by copy, since the reference given to the
  // callback may not last until then.
  auto onMain = [self, network = network_](std::function<void(AdsController&)> work) {
    network->ExecuteInUpdate([self, work] {
      if (self) work(*self);
    });
  };
  // The handlers are set before Load, so a result that comes quickly cannot be missed.
  bannerSmall->onLoaded = [onMain] { onMain([](AdsController& ads) { ads.OnSmallBannerLoaded(); }); };
  bannerSmall->onLoadFailed = [onMain](const platform::AdError& error) {
    onMain([error](AdsController& ads) { ads.OnSmallBannerFailed(error); });
  };
  bannerSmall->onPaid = [onMain](const platform::AdValue& value) {
    onMain([value](AdsController& ads) { ads.OnAdPaid(value); });
  };
  platform::AdRequest request;
  // Organic users get the request without the collapsible extra, even when collapseBanner is on.
  if (collapseBanner && !UserOrganic()) request.extras["collapsible"] = "bottom";
  bannerSmall->Load(request);
  // A collapsible banner is shown straight away; a plain one stays hidden until
  // OnSmallBannerLoaded decides from showSmallBanner.
  if (collapseBanner) {
    bannerSmall->Show();
  } else {
    bannerSmall->Hide();
  }
}

void AdsController::OnSmallBannerLoaded() {
  const std::string id = bannerSmall ? bannerSmall->unitId() : "";
  FirebaseLogger::BannerReady(small_banner, id);
  Write("Admob " + small_banner + " load success");
  if (bannerSmall) {
    // showSmallBanner may have changed while the request was out, so the last show or hide wish is
    // applied here.
    if (collapseBanner || showSmallBanner) {
      bannerSmall->Show();
    } else {
      bannerSmall->Hide();
    }
  }
  smallBannerLoading = false;
}

void AdsController::OnSmallBannerFailed(const platform::AdError& error) {
  // Read before the retry, because LoadSmallBanner replaces bannerSmall and the failure must be
  // logged with the id that failed.
  const std::string id = bannerSmall ? bannerSmall->unitId() : "";
  smallBannerLoading = false;
  FirebaseLogger::BannerCallFail(small_banner, error.code, id);
  Write("Admob " + small_banner + " load fail, message: " + error.message);
  if (static_cast<size_t>(smallBannerRetry + 1) < small_banner_android.size()) {
    ++smallBannerRetry;
    LoadSmallBanner(false);
  }
}

void AdsController::ShowSmallBanner() {
  if (RemoveAds() || DisabledAds() || !UseAdmobBanner()) {
    if (bannerSmall) bannerSmall->Hide();
    return;
  }
  // Remembered even if no banner exists yet, so that one still loading appears once it is ready.
  showSmallBanner = true;
  Write("Admob " + small_banner + " show");
  if (bannerSmall) bannerSmall->Show();
}

void AdsController::HideSmallBanner() {
  showSmallBanner = false;
  Write("Admob " + small_banner + " hide");
  if (bannerSmall) bannerSmall->Hide();
}

void AdsController::DisplayBanner(bool active) {
  if (DisabledAds() || RemoveAds()) {
    Write("Remote config dont show add ads");
    return;
  }
  // Passes under ADMOB, or under IRON when the config allows the AdMob banner; other mediations
  // ignore the call, for hiding as well.
  if (Mediation != AD_MEDIATION::ADMOB && !(Mediation == AD_MEDIATION::IRON && UseAdmobBanner())) return;
  if (active) {
    ShowSmallBanner();
  } else {
    HideSmallBanner();
  }
}

// The app-open ad: loaded, never shown.

void AdsController::LoadAdOpen(bool reset) {
  if (RemoveAds() || DisabledAds()) return;
  if (reset) openAdsRetry = 0;
  // Until gameLoaded is set no request goes out, so a preload made during the splash ends here.
  if (!gameLoaded) {
    loadOpenAd = false;
    return;
  }
  if (openAdsRetry < 0 || static_cast<size_t>(openAdsRetry) >= openad_android.size()) return;
  // The previous ad is destroyed and let go before the request, so openAd stays empty until a new
  // load succeeds.
  if (openAd) openAd->Destroy();
  openAd.reset();
  Write("Admob openads load");
  FirebaseLogger::OpenadsCall();
  engine::Ref<AdsController> self(this);
  network_->LoadAppOpen(Trim(openad_android[static_cast<size_t>(openAdsRetry)]), {},
                        [self, network = network_](auto ad, auto error) {
                          network->ExecuteInUpdate([self, ad, error] {
                            if (self) self->OnOpenAdLoaded(ad, error);
                          });
                        });
}

void AdsController::OnOpenAdLoaded(std::shared_ptr<platform::FullScreenAd> ad,
                                   std::optional<platform::AdError> error) {
  // Success needs an ad and no error. A result with neither is handled as a failure, logged as "no
  // ad" with code 0.
  if (ad && !error) {
    Write("Admob load openads success");
    FirebaseLogger::OpenadsReady();
    openAd = ad;
    openAd->onPaid = [self = engine::Ref<AdsController>(this), network = network_](const platform::AdValue& value) {
      network->ExecuteInUpdate([self, value] {
        if (self) self->OnAdPaid(value);
      });
    };
    return;
  }
  Write("Admob load openads fail, reason: " + (error ? error->message : std::string("no ad")));
  FirebaseLogger::OpenadsFail(error ? error->code : 0);
  // Steps through the ids as the small banner does; after the last one loadOpenAd is cleared.
  if (static_cast<size_t>(openAdsRetry + 1) < openad_android.size()) {
    ++openAdsRetry;
    LoadAdOpen(false);
  } else {
    loadOpenAd = false;
  }
}

// Return to the app.

void AdsController::OnAppStateChanged(platform::AppState state) {
  if (state != platform::AppState::Foreground || !gameLoaded) return;
  Write(std::string("Appstate foreground, ShowAds: ") + TrueFalse(ShowAds) + ", loadOpenAd: " + TrueFalse(loadOpenAd));
  // ShowAds stays true for a short while after a full-screen ad closes, so coming back from the ad
  // itself is not taken for a return to the app. Without preloadAdOpen, a loadOpenAd that is still
  // set blocks further returns as well.
  if (RemoveAds() || DisabledAds() || ShowAds || (loadOpenAd && !preloadAdOpen)) return;
  // Skips a single return: the flag is used up here, and the next return is handled as usual.
  if (hideApp) {
    hideApp = false;
    return;
  }
  // Readiness is asked of the default interstitial and not of openAd, which is loaded but not
  // shown.
  if (UseOpenAd() && IsInterReady()) {
    loadOpenAd = true;
    OnAppOpenLoad.Raise(true);
  }
}

// Freeze and sound.

void AdsController::Freeze() {
  // Holds no counter: a second Freeze sets the same values again, so the one at the show request
  // and the one at opening are both undone by a single OpenGameSound.
  ShowAds = true;
  // A clear still pending from the previous ad would otherwise set ShowAds to false in the middle
  // of this one.
  engine::TweenManager::Current().KillId(kShowAdsClearId);
  SetVolumeFade(0, kFreezeFadeSeconds);
  engine::Time::SetTimeScale(0);
}

// Undoes Freeze in two steps: sound and time scale start back at once, while ShowAds is cleared
// only after kShowAdsClearDelay. OnAppStateChanged depends on that gap.
void AdsController::OpenGameSound() {
  SetVolumeFade(1, kUnfreezeFadeSeconds);
  engine::Ref<AdsController> self(this);
  engine::TweenManager::Current()
      .DelayedCall(
          kShowAdsClearDelay,
          [self] {
            if (self) self->ShowAds = false;
          },
          true)
      .SetId(kShowAdsClearId);
  engine::Time::SetTimeScale(1);
}

void AdsController::SetVolumeFade(float end, float duration) {
  std::ostringstream text;
  text << end;
  Write("SetVolumeFade: " + text.str());
  // Only one fade may drive the master volume, or two would pull it in opposite directions when an
  // ad closes soon after opening. The fade begun by Freeze overlaps a time scale of 0, so it must
  // not depend on scaled time.
  engine::TweenManager::Current().KillId(kVolumeFadeId);
  engine::TweenManager::Current()
      .TweenFloat([] { return engine::AudioSystem::Current().masterVolume(); }, end, duration,
                  [](float volume) { engine::AudioSystem::Current().SetMasterVolume(volume); })
      .SetUpdate(true)
      .SetId(kVolumeFadeId);
}

void AdsController::ExecuteAction(std::function<void()> action) { network_->ExecuteInUpdate(std::move(action)); }

// Changes every slot with this name, whereas FindInter works with the first one only.
void AdsController::SetInterIdAndroid(InterName name, const std::string& id) {
  for (AdmobInter& unit : InterAds) {
    if (unit.interName == name) unit.SetIDAndroid(id);
  }
}

void AdsController::OnAdPaid(const platform::AdValue& value) {
  // The amount is passed on in micros, millionths of the currency unit: 2500 stands for 0.0025.
  // Converting it here would change the unit that the logger receives.
  FirebaseLogger::OnImpressAds(value.valueMicros, value.currencyCode, "");
}

// The native-ad library.

void AdsController::InitNativeLibrary() {
  // Both early returns leave the game running without native ads; the request and remove methods
  // test nativeManager_ for that reason.
  platform::Activity* activity = platform::NativeAdsManager::currentActivity();
  if (!activity) {
    Write("No current activity found; no native ads this run.");
    return;
  }
  nativeManager_ = platform::NativeAdsManager::getInstance();
  if (!nativeManager_) {
    WriteError("Can't get NativeAdsManagerClass.");
    return;
  }
  engine::Ref<AdsController> self(this);
  nativeManager_->initializeSdk(activity, [self, network = network_](const std::string& method,
                                                                     const std::string& argument) {
    // Method and argument are copied into the queued work, because they arrive as references that
    // may be gone when the update runs it.
    network->ExecuteInUpdate([self, method, argument] {
      if (self) self->OnNativeMessage(method, argument);
    });
  });
  Write("Native ads manager initialized!");
}

void AdsController::RequestNativeAndroid() {
  const AdmobNative* unit = FindFirst(NativeAds, [](const AdmobNative& n) { return n.nativeName == NativeName::Native_Banner; });
  const std::string id = unit ? unit->GetIDAndroid(0) : "";
  // No manager, no slot for the banner or no ids all end here without a request; GetIDAndroid
  // gives empty text for an empty list.
  if (!nativeManager_ || id.empty()) return;
  nativeManager_->LoadNativeBanner(id);
}

void AdsController::RemoveNativeAndroid() {
  if (nativeManager_) nativeManager_->HideNativeBanner();
}

void AdsController::OnNativeMessage(const std::string& method, const std::string& argument) {
  using Handler = void (AdsController::*)(const std::string&);
  // Maps message names to members, built once on the first message. The names must match exactly
  // what the library sends, so a new message needs an entry here as well as a handler.
  static const std::map<std::string, Handler> kHandlers = {
      {"OnAndroidNativeAdLoaded", &AdsController::OnNativeLoaded},
      {"OnAndroidFailedToLoad", &AdsController::OnNativeFailedToLoad},
      {"OnAndroidNativeAdImpression", &AdsController::OnNativeImpression},
      {"OnAndroidNativeAdClicked", &AdsController::OnNativeClicked},
      {"OnAndroidNativeAdClickClosed", &AdsController::OnNativeClickClosed},
      {"OnImpressAds", &AdsController::OnNativeImpressAds},
  };
  auto it = kHandlers.find(method);
  if (it == kHandlers.end()) {
    WriteError("Native android message " + method + " is not known; ignored.");
    return;
  }
  (this->*(it->second))(argument);
}

void AdsController::OnNativeLoaded(const std::string& unit) {
  Write("Native android ads loaded: " + unit);
  FirebaseLogger::NativeReady(unit);
}

void AdsController::OnNativeFailedToLoad(const std::string& payload) {
  if (payload.empty()) return;
  // With exceptions turned off, bad text gives a discarded value, which is not an object and is
  // refused below.
  auto json = nlohmann::json::parse(payload, nullptr, false);
  // The object test must come first, since value() throws on anything else. A missing key yields
  // null, which is no string, so {"adUnit":"a"} is refused for its lack of a message and the get
  // calls below find the types they need.
  if (!json.is_object() || !json.value("adUnit", nlohmann::json()).is_string() ||
      !json.value("message", nlohmann::json()).is_string()) {
    WriteError("Native android ads HandleAdFailedToLoad: unreadable payload ignored: " + payload);
    return;
  }
  Write("Native android ads HandleAdFailedToLoad: " + json["message"].get<std::string>());
  FirebaseLogger::NativeCallFail(json["adUnit"].get<std::string>());
}

void AdsController::OnNativeImpression(const std::string& unit) {
  Write("Native android ads " + unit + " impression!!");
  FirebaseLogger::NativeImpression(unit);
}

void AdsController::OnNativeClicked(const std::string& unit) {
  Write("Native android ads " + unit + " clicked!!");
  if (Navigation* navigation = Navigation::Current()) navigation->ShowNativeDefault();
}

void AdsController::OnNativeClickClosed(const std::string& unit) {
  Write("Native android ads " + unit + " closed!!");
  // The banner is taken down before navigation is asked for its default native view; a click alone
  // leaves it in place.
  RemoveNativeAndroid();
  if (Navigation* navigation = Navigation::Current()) navigation->ShowNativeDefault();
}

void AdsController::OnNativeImpressAds(const std::string& payload) {
  if (payload.empty()) return;
  auto json = nlohmann::json::parse(payload, nullptr, false);
  // The amount must be a JSON integer: 2500 passes, while 2500.0 and "2500" are refused with an
  // error line.
  if (!json.is_object() || !json.value("adValue", nlohmann::json()).is_number_integer() ||
      !json.value("currencyCode", nlohmann::json()).is_string()) {
    WriteError("Native android ads revenue: unreadable payload ignored: " + payload);
    return;
  }
  FirebaseLogger::OnImpressAdsAndroidNative(json["adValue"].get<int64_t>(), json["currencyCode"].get<std::string>());
}

// Look-ups and log lines.

AdmobInter* AdsController::FindInter(InterName name) {
  return FindFirst(InterAds, [name](const AdmobInter& unit) { return unit.interName == name; });
}

const AdmobInter* AdsController::FindInter(InterName name) const {
  // Reuses the search of the non-const overload, which changes nothing; the result becomes const
  // again on return.
  return const_cast<AdsController*>(this)->FindInter(name);
}

AdmobReward* AdsController::FindReward(RewardName name) {
  return FindFirst(RewardAds, [name](const AdmobReward& unit) { return unit.rewardName == name; });
}

const AdmobReward* AdsController::FindReward(RewardName name) const {
  return const_cast<AdsController*>(this)->FindReward(name);
}

MrecBanner* AdsController::FindMrec(MrecName name) {
  return FindFirst(mrec_banner, [name](const MrecBanner& unit) { return unit.mrecName == name; });
}

void AdsController::Write(const std::string& line) const {
  if (logDebug) engine::Log::Info(logPrefix + line);
}

// Errors too are written only with logDebug on, so a silent log does not prove that nothing
// failed.
void AdsController::WriteError(const std::string& line) const {
  if (logDebug) engine::Log::Error(logPrefix + line);
}

std::string AdsController::Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of blanks only has to leave here, since substr with npos as its start would throw.
  if (first == std::string::npos) return {};
  // For " ab\n" first is 1 and the last kept index is 2, so the length is 2 - 1 + 1 = 2 and the
  // result is "ab".
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace Orvane
