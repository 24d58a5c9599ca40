#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/data/DataManager.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ManualUtcClock.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/EventLogFile.h"
#include "platform/attribution/AttributionClient.h"
#include "services/analytics/FirebaseManager.h"
#include "support/TempFolder.h"

namespace analyticstest {

using Json = nlohmann::json;

// An engine with a data manager and the analytics manager over an empty data folder; analytics is
// initialised unless a test says otherwise. The analytics file is read back as JSON lines.
class AnalyticsWorld : public ::testing::Test {
 protected:
  AnalyticsWorld() : folder(testsupport::MakeTempFolder("orvane-analytics")) {
    engine::Device::Current().SetDataFolder(folder);
    platform::AnalyticsClient::Shared().SetAvailable(true);
    platform::AttributionClient::Shared().SetConversionSource("organic");
    Orvane::FirebaseManager::AnalyticStatus = Orvane::FirebaseStatus::Initialized;
    Orvane::FirebaseManager::RemoteStatus = Orvane::FirebaseStatus::Initialing;
    data = engine::GameObject::Create("DataManager")->AddComponent<Orvane::DataManager>();
    firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<Orvane::FirebaseManager>();
  }

  ~AnalyticsWorld() override {
    platform::EventLogFile::Shared().SetWriter({});
    Orvane::FirebaseManager::AnalyticStatus = Orvane::FirebaseStatus::Initialing;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::vector<Json> Lines(const char* fileName = platform::EventLogFile::kFileName) const {
    std::vector<Json> lines;
    std::ifstream in(folder / fileName);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
  }

  // The analytics events (not the attribution lines), in the order sent.
  std::vector<Json> Events() const {
    std::vector<Json> events;
    for (const Json& line : Lines()) {
      if (line.contains("event") && !line.contains("sink")) events.push_back(line);
    }
    return events;
  }

  struct Sent {
    std::string event;
    std::string params;  // the JSON of the parameter list
  };
  struct EventCase {
    const char* label;
    std::function<void()> send;
    std::vector<Sent> expected;
  };

  // Each case on an empty file: what it sends, in order, with its parameters.
  void ExpectEvents(const std::vector<EventCase>& cases) {
    for (const EventCase& c : cases) {
      std::filesystem::remove(folder / platform::EventLogFile::kFileName);
      c.send();
      const std::vector<Json> events = Events();
      ASSERT_EQ(events.size(), c.expected.size()) << c.label;
      for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]["event"], c.expected[i].event) << c.label;
        EXPECT_EQ(events[i]["params"], Json::parse(c.expected[i].params)) << c.label << ": " << events[i]["event"];
      }
    }
  }

  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const Json& event : Events()) names.push_back(event["event"]);
    return names;
  }

  std::vector<Json> AttributionLines() const {
    std::vector<Json> lines;
    for (const Json& line : Lines()) {
      if (line.value("sink", "") == "attribution") lines.push_back(line);
    }
    return lines;
  }

  // Steps frames, giving worker threads wall-clock time, until the condition holds (at most 20 s).
  bool StepUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      eng.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::filesystem::path folder;
  engine::ManualUtcClock clock;
  engine::LogCapture logs;
  engine::Engine eng;
  Orvane::DataManager* data = nullptr;
  Orvane::FirebaseManager* firebase = nullptr;
};

}  // namespace analyticstest
