#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/pool/StaticInstance.h"
#include "platform/analytics/AnalyticsClient.h"
#include "services/analytics/FirebaseStatus.h"
#include "services/remote/StructAdsConfig.h"

namespace engine {
class MainThreadDispatcher;
}

namespace platform {
class RemoteConfigClient;
}

namespace Orvane {

class IRemoteInterIds;
struct RemoteConfig;

// Starts the analytics and remote-configuration service, fetches the remote values once a run and
// applies them to the player's remote record, the interstitial ids and the per-level difficulty
// table. The fetch's continuation runs on a worker thread and hands everything else to the main
// thread, where the values are applied all at once.
class FirebaseManager : public StaticInstance<FirebaseManager> {
 public:
  bool PushAdmobRev = false;
  bool PushAdmobAndroid = false;
  bool PushAFCustom = false;
  bool PushAdmobIos = false;
  bool logDebug = false;
  bool logAdUnit = false;
  // Level id -> traffic difficulty offset, from the remote "GameConfig".
  std::map<int, float> level_config;
  FirebaseStatus status = FirebaseStatus::UnAvailable;
  // The ad controller's interstitial units, whose ids the remote "AdsConfig" may replace.
  IRemoteInterIds* interIds = nullptr;

  static inline std::atomic<FirebaseStatus> AnalyticStatus{FirebaseStatus::Initialing};
  static inline std::atomic<FirebaseStatus> RemoteStatus{FirebaseStatus::Initialing};
  // The instance's status, or Faulted without one.
  static FirebaseStatus Status();

  std::function<void()> OnRemoteSuccess;
  // UTC ticks of the InitFirebase call.
  int64_t timeStartStep = 0;

  void Awake() override;

  void InitFirebase(std::function<void()> onSuccess);
  void FetchFireBase();
  void FetchDataAsync();
  // Reads the three keys and applies them (on the main thread).
  void SetAllKeys();
  void SetAds(const RemoteConfig& record);
  void SetUserProperty(const std::string& key, const std::string& value);

 private:
  void OnDependencies(platform::DependencyStatus result);
  // On the fetch's worker thread.
  static void OnFetchComplete(platform::RemoteConfigClient& client, engine::MainThreadDispatcher& dispatcher);
  static void ApplyFetchedValues();
  static void RunOnRemoteSuccess();
  void ReplaceInterIds(const std::optional<StructAdsConfig>& ads);
};

}  // namespace Orvane
