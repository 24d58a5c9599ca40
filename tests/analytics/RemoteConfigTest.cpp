/*
 * Tests the remote configuration from the fetch to the fields it changes. A test sets the answer
 * with AnswerWith, SetFetcher or SetServer, then RunFetch starts InitFirebase and steps the engine
 * until the sequence has settled. The checks then look at the player's record, the level offsets,
 * the interstitial ids, the static RemoteStatus and the log. The answer has to be in place before
 * RunFetch, since the fetch starts there.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "analytics/AnalyticsWorld.h"
#include "platform/remote/RemoteConfigClient.h"
#include "services/remote/IRemoteInterIds.h"
#include "support/LoopbackHttpServer.h"

using analyticstest::Json;
using Orvane::FirebaseManager;
using Orvane::FirebaseStatus;
using Orvane::InterName;
using platform::FetchAnswer;
using platform::LastFetchStatus;

namespace {

// Keeps the calls in order, so a test can check which ids were set and also that none were.
class RecordingInterIds : public Orvane::IRemoteInterIds {
 public:
  void SetInterIdAndroid(InterName name, const std::string& id) override { calls.emplace_back(name, id); }
  std::vector<std::pair<InterName, std::string>> calls;
};

class RemoteConfigTest : public analyticstest::AnalyticsWorld {
 protected:
  // firebase receives the address of a fixture member, so the recorder has to outlive any fetch
  // that may still use it.
  RemoteConfigTest() { firebase->interIds = &interIds; }

  platform::RemoteConfigClient& Client() { return eng.Get<platform::RemoteConfigClient>(); }

  void AnswerWith(FetchAnswer answer) {
    // The answer is captured by value because the fetcher runs after this function has returned.
    Client().SetFetcher([answer](const std::string&, const std::atomic<bool>&) { return answer; });
  }

  static FetchAnswer Values(std::map<std::string, std::string> values) {
    FetchAnswer answer;
    answer.info.status = LastFetchStatus::Success;
    answer.values = std::move(values);
    return answer;
  }

  // Starts the sequence and steps until its callback ran (or the status settled without one).
  void RunFetch() {
    firebase->InitFirebase([this] {
      ++callbacks;
      // Noted so that a test can check on which thread the callback ran.
      callbackThread = std::this_thread::get_id();
    });
    // A pending fetch gives no callback, so the status is the second way out of the wait.
    StepUntil([this] { return callbacks > 0 || FirebaseManager::RemoteStatus == FirebaseStatus::Pending; });
    eng.RunFor(0.5f);  // nothing more may come
  }

  const Orvane::RemoteConfig& Record() { return data->playerModel().remoteConfig; }

  RecordingInterIds interIds;
  int callbacks = 0;
  std::thread::id callbackThread;
};

TEST_F(RemoteConfigTest, ApplyJsonOverwritesTheNamedFieldsAndSkipsWhatItCannotUse) {
  struct Case {
    const char* json;
    float duration;
    bool showInter;
    const char* warning;  // nullptr: none
  };
  // Fields are applied one by one: in the sixth case 12 is taken although ShowInter has the wrong
  // type. "[1]" and "null" are valid JSON but not objects, so they fail as a whole, like broken
  // text. 3000000000 is above 2147483647, the largest signed 32-bit value, so InterCrash is
  // skipped and stays at 2.
  const std::vector<Case> cases = {
      {R"({"DurationBetweenAds": 45, "test_segment": "B"})", 45, true, nullptr},
      {"", 30, true, "JSON is empty!"},
      {"{not json", 30, true, "Failed to apply JSON: "},
      {"[1]", 30, true, "Failed to apply JSON: "},
      {"null", 30, true, "Failed to apply JSON: "},
      {R"({"DurationBetweenAds": 12, "ShowInter": "yes"})", 12, true, "Skipped the JSON field ShowInter"},
      {R"({"ShowInter": false, "InterCrash": 3000000000})", 30, false, "Skipped the JSON field InterCrash"},
  };
  for (const Case& c : cases) {
    logs.Clear();
    // A new object in each round starts from the defaults 30, true and 2, which the unchanged
    // fields must still show.
    Orvane::RemoteConfig config;
    config.ApplyJsonToObject(c.json);
    EXPECT_EQ(config.DurationBetweenAds, c.duration) << c.json;
    EXPECT_EQ(config.ShowInter, c.showInter) << c.json;
    EXPECT_EQ(config.InterCrash, 2) << c.json;
    EXPECT_EQ(logs.CountLevel(engine::LogLevel::Warning), c.warning ? 1 : 0) << c.json;
    if (c.warning) {
      EXPECT_TRUE(logs.Contains(c.warning)) << c.json;
    }
  }
}

TEST_F(RemoteConfigTest, AnAdsConfigNamingTwoFieldsChangesOnlyThoseAndSetsTheUserProperty) {
  // The server does not name this field, so the 9 must survive; a record rebuilt from defaults
  // would lose it.
  data->playerModel().remoteConfig.TimeLoadInter = 9;
  // AdsConfig is unpacked into single fields, while AdsUnit is stored as the text it is.
  AnswerWith(Values({{"AdsConfig", R"({"DurationBetweenAds": 45, "test_segment": "B"})"}, {"AdsUnit", "raw"}}));
  RunFetch();
  EXPECT_EQ(Record().DurationBetweenAds, 45);
  EXPECT_EQ(Record().test_segment, "B");
  EXPECT_EQ(Record().TimeLoadInter, 9);
  EXPECT_EQ(Record().AdsUnit, "raw");
  // The values must reach data->remoteConfig as well as the player's record.
  EXPECT_EQ(data->remoteConfig.DurationBetweenAds, 45);
  EXPECT_TRUE(interIds.calls.empty());
  const std::vector<Json> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front()["user_property"], "test_segment");
  EXPECT_EQ(lines.front()["value"], "B");
  EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Initialized);
}

TEST_F(RemoteConfigTest, AnInterDefaultIdReplacesThatUnitsIdList) {
  // Inter_Open has an empty id, which must not replace anything, so one call is expected, not two.
  AnswerWith(Values({{"AdsConfig", R"({"Inter_Default": "unit-9", "Inter_Open": ""})"}}));
  RunFetch();
  EXPECT_EQ(interIds.calls, (std::vector<std::pair<InterName, std::string>>{{InterName::Inter_Default, "unit-9"}}));
}

TEST_F(RemoteConfigTest, AMalformedAdsConfigKeepsTheRecordAndGivesNoIds) {
  // The closing brace is missing, so the 45 must not be taken. The fetch itself succeeded, so the
  // callback still comes.
  AnswerWith(Values({{"AdsConfig", "{\"DurationBetweenAds\": 45"}}));
  RunFetch();
  EXPECT_EQ(Record().DurationBetweenAds, 30);
  EXPECT_TRUE(logs.Contains("Failed to apply JSON: "));
  EXPECT_TRUE(logs.Contains("[Firebase Remote] Ads Config is null"));
  EXPECT_TRUE(interIds.calls.empty());
  EXPECT_EQ(callbacks, 1);
}

TEST_F(RemoteConfigTest, LevelConfigGivesOffsetsAndSkipsEntriesItCannotRead) {
  // "x" is not a level number, and "hard" and null are not offsets, which makes three skipped
  // entries. Levels 3 and 6 around them are still read, and a negative offset is allowed.
  AnswerWith(Values({{"GameConfig", R"({"level_config": {"3": -1.5, "x": 1, "4": "hard", "5": null, "6": 2}})"}}));
  RunFetch();
  EXPECT_EQ(firebase->level_config, (std::map<int, float>{{3, -1.5f}, {6, 2.0f}}));
  EXPECT_EQ(logs.Count("Skipped the level_config entry"), 3);
}

TEST_F(RemoteConfigTest, AGameConfigWithoutLevelConfigKeepsThePreviousOffsets) {
  // Offsets set beforehand show that a GameConfig without the key leaves the map alone instead of
  // emptying it.
  firebase->level_config = {{2, 0.5f}};
  AnswerWith(Values({{"GameConfig", R"({"other": 1})"}}));
  RunFetch();
  EXPECT_EQ(firebase->level_config, (std::map<int, float>{{2, 0.5f}}));
  EXPECT_EQ(logs.Count("'level_config' Not found!"), 1);
}

TEST_F(RemoteConfigTest, KeysTheServerLacksTakeTheBuiltInDefaults) {
  // The server's answer below has no GameConfig, so this text must be used for the offsets and
  // also be copied to the record.
  data->remoteConfig.GameConfig = R"({"level_config": {"2": 0.5}})";
  AnswerWith(Values({{"AdsConfig", R"({"DurationBetweenAds": 45})"}}));
  RunFetch();
  EXPECT_EQ(firebase->level_config, (std::map<int, float>{{2, 0.5f}}));
  EXPECT_EQ(Record().GameConfig, data->remoteConfig.GameConfig);
}

TEST_F(RemoteConfigTest, EveryFetchOutcomeSettlesTheStatusAndCallsBackAsItShould) {
  struct Case {
    const char* label;
    LastFetchStatus status;
    platform::FetchFailureReason reason;
    FirebaseStatus remote;
    int callbacks;
    const char* log;
  };
  using Reason = platform::FetchFailureReason;
  const std::vector<Case> cases = {
      {"success", LastFetchStatus::Success, Reason::None, FirebaseStatus::Initialized, 1, "Fetch_remote_success"},
      {"error", LastFetchStatus::Failure, Reason::Error, FirebaseStatus::UnkownError, 1,
       "[Firebase Remote] Fetch failed for unknown reason"},
      {"throttled", LastFetchStatus::Failure, Reason::Throttled, FirebaseStatus::UnkownError, 1,
       "[Firebase Remote] Fetch throttled until 2026-01-01T00:05:00.000Z"},
      {"pending", LastFetchStatus::Pending, Reason::None, FirebaseStatus::Pending, 0,
       "[Firebase Remote] Latest Fetch call still pending."},
  };
  // The success case looks for an event name in the log, and event echoes are written only with
  // this flag on.
  firebase->logDebug = true;
  for (const Case& c : cases) {
    logs.Clear();
    callbacks = 0;
    FetchAnswer answer;
    // 1'767'225'600 is 2026-01-01T00:00:00Z in Unix seconds; 300 more give the 00:05:00 in the
    // throttled message.
    answer.info = {c.status, c.reason, engine::UtcClock::UnixSecondsToTicks(1'767'225'600 + 300)};
    AnswerWith(answer);
    RunFetch();
    EXPECT_EQ(FirebaseManager::RemoteStatus, c.remote) << c.label;
    EXPECT_EQ(callbacks, c.callbacks) << c.label;
    // A pending fetch makes no callback, so callbackThread would still hold the value of an
    // earlier case.
    if (c.callbacks) {
      EXPECT_EQ(callbackThread, std::this_thread::get_id()) << c.label;
    }
    EXPECT_EQ(logs.Count(c.log), 1) << c.label;
  }
}

TEST_F(RemoteConfigTest, AFetcherThatThrowsStillEndsInTheCallback) {
  // The exception has to end as an ordinary failed fetch; if it were lost, a caller waiting for
  // the callback would wait forever.
  Client().SetFetcher(
      [](const std::string&, const std::atomic<bool>&) -> FetchAnswer { throw std::runtime_error("socket gone"); });
  RunFetch();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::UnkownError);
  EXPECT_TRUE(logs.Contains("socket gone"));
}

TEST_F(RemoteConfigTest, FetchSuccessReportsTheWholeElapsedSeconds) {
  Client().SetFetcher([this](const std::string&, const std::atomic<bool>&) {
    // The time passes while the fetch runs. 65.7 seconds must be reported as "65", cut off and not
    // rounded to 66.
    clock.AdvanceSeconds(65.7);
    return Values({});
  });
  firebase->InitFirebase([this] { ++callbacks; });
  StepUntil([this] { return callbacks > 0; });
  const std::vector<Json> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "Fetch_remote_success");
  EXPECT_EQ(events[0]["params"], Json::parse(R"([["time_wait","65"]])"));
}

TEST_F(RemoteConfigTest, UnavailableAnalyticsEndsTheSequenceWithoutCallback) {
  platform::AnalyticsClient::Shared().SetAvailable(false);
  firebase->logDebug = true;
  firebase->InitFirebase([this] { ++callbacks; });
  // There is no callback to wait for, so the engine runs for a fixed time to show that none comes.
  eng.RunFor(1.0f);
  EXPECT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::UnkownError);
  EXPECT_EQ(logs.Count("[Firebase] Could not resolve all Firebase dependencies: UnavailableDisabled"), 1);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(RemoteConfigTest, ValuesComeFromAFileDocument) {
  std::ofstream(folder / "remote.json") << R"({"AdsConfig": "{\"DurationBetweenAds\": 45}", "AdsUnit": 7})";
  Client().SetServer("file://" + (folder / "remote.json").string());
  RunFetch();
  EXPECT_EQ(Record().DurationBetweenAds, 45);
  EXPECT_EQ(Record().AdsUnit, "7");  // values that are not texts are kept as their JSON text
}

TEST_F(RemoteConfigTest, ValuesComeFromAnHttpServer) {
  testsupport::LoopbackHttpServer server([](const std::string& path) {
    // Other paths get a 404, so the value can arrive only if the configured path was requested.
    if (path != "/config") return testsupport::LoopbackHttpServer::Answer{404, "{}"};
    return testsupport::LoopbackHttpServer::Answer{200, R"({"AdsConfig": "{\"DurationBetweenAds\": 45}"})"};
  });
  Client().SetServer(server.Url("/config"));
  RunFetch();
  EXPECT_EQ(Record().DurationBetweenAds, 45);
  EXPECT_EQ(server.Paths(), std::vector<std::string>{"/config"});
}

TEST_F(RemoteConfigTest, UnusableDocumentsFailTheFetchAndKeepTheValues) {
  // Three kinds of bad answer: JSON that breaks off, valid JSON that is not an object, and an HTTP
  // error.
  testsupport::LoopbackHttpServer server(
      [](const std::string& path) {
        if (path == "/broken") return testsupport::LoopbackHttpServer::Answer{200, "{\"AdsConfig\": "};
        if (path == "/list") return testsupport::LoopbackHttpServer::Answer{200, "[1, 2]"};
        return testsupport::LoopbackHttpServer::Answer{500, "oops"};
      },
      3);
  for (const char* path : {"/broken", "/list", "/error"}) {
    // RunFetch stops stepping as soon as callbacks is above 0, so a count left from the last path
    // would end its wait too early.
    callbacks = 0;
    Client().SetServer(server.Url(path));
    RunFetch();
    EXPECT_EQ(callbacks, 1) << path;
    EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::UnkownError) << path;
    EXPECT_EQ(Record().DurationBetweenAds, 30) << path;
  }
  EXPECT_TRUE(logs.Contains("HTTP status 500"));
}

// Neither a fetcher nor a server is set here; the failure must still be reported through the
// callback.
TEST_F(RemoteConfigTest, WithoutAServerTheFetchFailsAtOnceAndTheCallbackComes) {
  RunFetch();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::UnkownError);
}

}  // namespace
