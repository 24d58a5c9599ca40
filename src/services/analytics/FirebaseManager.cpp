/*
 * Runs the startup chain of the analytics and remote-configuration service. InitFirebase starts a
 * dependency check, OnDependencies sets the default values and starts the fetch, and
 * OnFetchComplete then decides on a worker thread what to queue for the main thread. There
 * SetAllKeys turns the fetched strings into the level table, the interstitial ids and the saved
 * player record. Progress is shared through the atomic statics AnalyticStatus and RemoteStatus,
 * because more than one thread writes them. The stored OnRemoteSuccess callback is run from
 * dispatcher tasks, after a failed fetch as well as after a successful one.
 */
#include "services/analytics/FirebaseManager.h"

#include <exception>

#include "core/data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UtcClock.h"
#include "platform/analytics/EventLogFile.h"
#include "platform/remote/RemoteConfigClient.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/remote/IRemoteInterIds.h"
#include "services/remote/LevelConfig.h"

namespace Orvane {

namespace {

constexpr const char* kAdsUnit = "AdsUnit";
constexpr const char* kAdsConfig = "AdsConfig";
constexpr const char* kGameConfig = "GameConfig";

// Looked up through the current engine at each call, so an engine must exist whenever this or
// Dispatcher() is used.
platform::RemoteConfigClient& RemoteClient() { return engine::Engine::Current().Get<platform::RemoteConfigClient>(); }

engine::MainThreadDispatcher& Dispatcher() { return engine::Engine::Current().dispatcher(); }

}  // namespace

void FirebaseManager::Awake() {
  StaticInstance::Awake();
  // The manager survives scene changes, so the queued static functions can still find it through
  // Instance() after a new scene has loaded.
  engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

FirebaseStatus FirebaseManager::Status() {
  FirebaseManager* manager = Instance();
  return manager ? manager->status : FirebaseStatus::Faulted;
}

void FirebaseManager::InitFirebase(std::function<void()> onSuccess) {
  // The callback is stored before the asynchronous work begins, so it is in place whenever a
  // result comes back.
  OnRemoteSuccess = std::move(onSuccess);
  // The clock starts before the dependency check, so the duration logged by SetAllKeys covers the
  // check as well as the fetch.
  timeStartStep = engine::UtcClock::Current().NowTicks();
  // The answer comes later, so the lambda holds a Ref and tests it before the call instead of
  // relying on a raw this.
  engine::Ref<FirebaseManager> self(this);
  platform::AnalyticsClient::Shared().CheckAndFixDependenciesAsync(Dispatcher(),
                                                                   [self](platform::DependencyStatus result) {
                                                                     if (self) self->OnDependencies(result);
                                                                   });
}

void FirebaseManager::OnDependencies(platform::DependencyStatus result) {
  AnalyticStatus = FirebaseStatus::Initialing;
  if (result != platform::DependencyStatus::Available) {
    AnalyticStatus = FirebaseStatus::UnkownError;
    if (logDebug) {
      engine::Log::Info(std::string("[Firebase] Could not resolve all Firebase dependencies: ") +
                        platform::DependencyStatusName(result));
    }
    return;
  }
  AnalyticStatus = FirebaseStatus::Initialized;
  if (logDebug) engine::Log::Info("[Firebase] Init firebase successful");

  RemoteStatus = FirebaseStatus::Initialing;
  // The defaults come from the data manager's current record and are handed over before the fetch
  // starts. Without a data manager the fetch still goes ahead, only without these defaults.
  if (DataManager* data = DataManager::Instance()) {
    const RemoteConfig& defaults = data->remoteConfig;
    RemoteClient().SetDefaultsAsync(
        {{kAdsUnit, defaults.AdsUnit}, {kAdsConfig, defaults.AdsConfig}, {kGameConfig, defaults.GameConfig}});
  }
  FetchFireBase();
}

void FirebaseManager::FetchFireBase() { FetchDataAsync(); }

void FirebaseManager::FetchDataAsync() {
  // Both references are resolved here, before the fetch, so the worker-thread continuation needs
  // no engine lookup. The lambda captures no manager either, so both objects, but not this
  // manager, must outlive the fetch.
  platform::RemoteConfigClient& client = RemoteClient();
  engine::MainThreadDispatcher& dispatcher = Dispatcher();
  client.FetchAsync([&client, &dispatcher] { OnFetchComplete(client, dispatcher); });
}

// Touches only its two arguments, the atomic status and the log, and leaves all work on the
// instance to functions queued on the dispatcher.
void FirebaseManager::OnFetchComplete(platform::RemoteConfigClient& client, engine::MainThreadDispatcher& dispatcher) {
  try {
    const platform::FetchInfo info = client.Info();
    switch (info.status) {
      case platform::LastFetchStatus::Success:
        // Activation is asynchronous too, so the values are read only from its continuation.
        // RemoteStatus is not changed here; SetAllKeys sets it to Initialized once the values are
        // applied.
        client.ActivateAsync([&dispatcher] { dispatcher.Enqueue(&FirebaseManager::ApplyFetchedValues); });
        return;
      case platform::LastFetchStatus::Failure:
        RemoteStatus = FirebaseStatus::UnkownError;
        if (info.failureReason == platform::FetchFailureReason::Throttled) {
          engine::Log::Info("[Firebase Remote] Fetch throttled until " +
                            platform::EventLogFile::IsoTime(info.throttledEndTicks));
        } else if (info.failureReason == platform::FetchFailureReason::Error) {
          engine::Log::Info("[Firebase Remote] Fetch failed for unknown reason");
        }
        // A failed fetch still runs the callback, so despite its name OnRemoteSuccess means that
        // the remote step has ended, not that new values arrived.
        dispatcher.Enqueue(&FirebaseManager::RunOnRemoteSuccess);
        return;
      case platform::LastFetchStatus::Pending:
        RemoteStatus = FirebaseStatus::Pending;
        engine::Log::Info("[Firebase Remote] Latest Fetch call still pending.");
        return;
    }
  } catch (const std::exception& error) {
    // An exception counts as a failed fetch: it is caught here so that it does not leave the
    // worker's continuation, and the callback is queued all the same.
    RemoteStatus = FirebaseStatus::UnkownError;
    engine::Log::Error(std::string("[Firebase Remote] Fetch result could not be read: ") + error.what());
    dispatcher.Enqueue(&FirebaseManager::RunOnRemoteSuccess);
  }
}

void FirebaseManager::ApplyFetchedValues() {
  // The instance is looked up when the task runs, since it may have gone between the queuing and
  // this call.
  FirebaseManager* manager = Instance();
  if (!manager) return;
  try {
    manager->SetAllKeys();
  } catch (const std::exception& error) {
    RemoteStatus = FirebaseStatus::UnkownError;
    engine::Log::Error(std::string("[Firebase Remote] The remote values could not be applied: ") + error.what());
    // SetAllKeys queues its own callback task as its last step, so an exception from an earlier
    // step leads to this one being queued instead of a second one.
    Dispatcher().Enqueue(&FirebaseManager::RunOnRemoteSuccess);
  }
}

void FirebaseManager::RunOnRemoteSuccess() {
  FirebaseManager* manager = Instance();
  // Calling an empty std::function throws, so a manager that was given no callback is skipped.
  if (manager && manager->OnRemoteSuccess) manager->OnRemoteSuccess();
}

// Everything is read and parsed first, then applied.
void FirebaseManager::SetAllKeys() {
  DataManager* data = DataManager::Instance();
  if (!data) return;
  platform::RemoteConfigClient& client = RemoteClient();
  // Work on a copy of the player's record: fields that are not overwritten below keep their saved
  // values, and an exception during parsing leaves the live record untouched.
  RemoteConfig record = data->playerModel().remoteConfig;
  record.AdsUnit = client.GetString(kAdsUnit);
  record.AdsConfig = client.GetString(kAdsConfig);
  record.GameConfig = client.GetString(kGameConfig);
  // Needs the AdsConfig string assigned just above, because it spreads that JSON over the record's
  // own fields, which are read further down.
  record.ApplyJsonToObject(record.AdsConfig);
  const std::optional<std::map<int, float>> levels = ParseLevelConfig(record.GameConfig);
  const std::optional<StructAdsConfig> ads = StructAdsConfig::Parse(record.AdsConfig);

  // Without a usable table the previous level_config stays in force. An empty but valid
  // "level_config" object does replace it, with an empty map.
  if (levels) {
    level_config = *levels;
  } else {
    engine::Log::Info("'level_config' Not found!");
  }
  ReplaceInterIds(ads);
  SetUserProperty("test_segment", record.test_segment);
  // This has to be a copy and come first, because the next line moves the record away.
  data->remoteConfig = record;
  data->playerModel().remoteConfig = std::move(record);
  data->Save();
  RemoteStatus = FirebaseStatus::Initialized;

  // Integer division drops the fraction, so 2.9 seconds are reported as 2.
  const int64_t seconds = (engine::UtcClock::Current().NowTicks() - timeStartStep) / engine::kTicksPerSecond;
  Dispatcher().Enqueue([seconds] {
    FirebaseLogger::RegularEvent("Fetch_remote_success", static_cast<int>(seconds));
    RunOnRemoteSuccess();
  });
}

// Applies only the interstitial ids of the given record; the level table, the saved data and
// RemoteStatus stay as they are.
void FirebaseManager::SetAds(const RemoteConfig& record) { ReplaceInterIds(StructAdsConfig::Parse(record.AdsConfig)); }

// An empty id means "keep the present one": with Inter_Open "a" and Inter_Default "" only the
// Inter_Open units change. The other ids in the struct are not used here.
void FirebaseManager::ReplaceInterIds(const std::optional<StructAdsConfig>& ads) {
  if (!ads) {
    engine::Log::Info("[Firebase Remote] Ads Config is null");
    return;
  }
  if (!interIds) return;
  if (!ads->Inter_Open.empty()) interIds->SetInterIdAndroid(InterName::Inter_Open, ads->Inter_Open);
  if (!ads->Inter_Default.empty()) interIds->SetInterIdAndroid(InterName::Inter_Default, ads->Inter_Default);
}

void FirebaseManager::SetUserProperty(const std::string& key, const std::string& value) {
  platform::AnalyticsClient::Shared().SetUserProperty(key, value);
}

}  // namespace Orvane
