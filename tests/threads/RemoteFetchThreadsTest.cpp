/*
 * Stresses remote config fetches against a running frame loop, with several threads logging events
 * at the same time. A loopback server answers the fetches, and the main loop starts the next one
 * only when the previous callback has arrived. Once the engine is gone, the event log is read back
 * to prove that no worker event was lost or torn.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "core/data/DataManager.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/EventLogFile.h"
#include "platform/remote/RemoteConfigClient.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/analytics/FirebaseManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

using Orvane::FirebaseLogger;
using Orvane::FirebaseManager;
using Orvane::FirebaseStatus;

namespace {

// Serves both as the server's request limit and as the number of callbacks to wait for.
constexpr int kFetches = 12;
constexpr int kSenderThreads = 3;
constexpr int kEventsPerSender = 200;

// Fetches run their continuations on workers while the main loop keeps loading ads, reading the
// remote values and sending events; other threads send events too.
TEST(RemoteFetchThreads, FetchContinuationsOnWorkersMeetAFrameLoopThatLoadsAds) {
  const std::filesystem::path folder = testsupport::MakeTempFolder("orvane-threads");
  engine::Device::Current().SetDataFolder(folder);
  engine::LogCapture logs;
  testsupport::LoopbackHttpServer server(
      [](const std::string&) {
        // The config values are JSON documents held in strings, hence the escaped quotes: they
        // take a second parse after the outer one.
        return testsupport::LoopbackHttpServer::Answer{200, R"({"AdsConfig": "{\"DurationBetweenAds\": 45}",
                                                          "GameConfig": "{\"level_config\": {\"2\": 0.5}}"})"};
      },
      kFetches);
  // Declared outside the engine's block, so the callback's reference outlives the engine.
  int callbacks = 0;
  {
    engine::Engine eng;
    eng.Get<platform::RemoteConfigClient>().SetServer(server.Url("/config"));
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<Orvane::DataManager>();
    auto* firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    auto* ads = engine::GameObject::Create("AdsController")->AddComponent<Orvane::AdsController>();
    ads->logDebug = true;
    firebase->InitFirebase([&callbacks] { ++callbacks; });
    eng.Step(1.0f / 60.0f);  // the dependency check answers: analytics is initialised
    // A failed ASSERT returns at once, so it has to come before the threads start: destroying a
    // joinable std::thread ends the process.
    ASSERT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);

    std::vector<std::thread> senders;
    for (int i = 0; i < kSenderThreads; ++i) {
      senders.emplace_back([] {
        for (int n = 0; n < kEventsPerSender; ++n) FirebaseLogger::ClickButton("worker", n);
      });
    }
    // The fetch begun by InitFirebase counts as the first, so 11 more calls make up the 12.
    int started = 1;
    float duration = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (callbacks < kFetches && std::chrono::steady_clock::now() < end) {
      eng.Step(1.0f / 60.0f);
      // Equal counts mean that no fetch is outstanding.
      if (callbacks == started && started < kFetches) {
        firebase->FetchFireBase();
        ++started;
      }
      ads->LoadAdmobInter(Orvane::InterName::Inter_Default);
      // Read in every frame, also while a fetch is running. The served values give 45 plus one
      // level_config entry, so 46.
      duration = ads->DurationBetweenAds() + static_cast<float>(firebase->level_config.size());
      FirebaseLogger::ClickButton("main", 0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // The senders must finish while the engine they log through is still alive.
    for (std::thread& sender : senders) sender.join();
    EXPECT_EQ(callbacks, kFetches);
    EXPECT_EQ(duration, 46);
    EXPECT_EQ(data->playerModel().remoteConfig.DurationBetweenAds, 45);
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Initialized);
  }

  int workerLines = 0;
  std::ifstream in(folder / platform::EventLogFile::kFileName);
  for (std::string line; std::getline(in, line);) {
    // A line mixed from two threads would make the parse throw and fail the test.
    const nlohmann::json entry = nlohmann::json::parse(line);  // every line whole
    // The first parameter's value tells the senders' events from the main loop's, so exactly 3 *
    // 200 = 600 lines must match.
    if (entry.value("event", "") == "ClickButton" && entry["params"][0][1] == "worker") ++workerLines;
  }
  EXPECT_EQ(workerLines, kSenderThreads * kEventsPerSender);
  std::filesystem::remove_all(folder);
}

}  // namespace
