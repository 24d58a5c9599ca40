/*
 * Starts the real game executable as a child process and checks the files it leaves in its data
 * folder. The fixture writes an input script into a scratch folder, Run plays it and returns the
 * exit code, and Events and SavedRecord then read the results, so they are of use only after Run.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Runs the game executable headless over a new data folder with the throttle held throughout.
class GameRunTest : public ::testing::Test {
 protected:
  GameRunTest() {
    fs::create_directories(scratch);
    std::ofstream(scratch / "throttle.txt") << "0 key down W\n";
  }
  ~GameRunTest() override { fs::remove_all(scratch); }

  int Run(const std::string& arguments) {
    // The paths are quoted for the shell, but arguments is inserted as it is, so a caller must
    // quote its own paths.
    const std::string command = std::string("'") + ORVANE_GAME_BINARY + "' --headless --seconds 200 --data-dir '" +
                                data.string() + "' --script '" + (scratch / "throttle.txt").string() + "' " +
                                arguments + " > '" + (scratch / "output.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // Anything but a normal exit becomes -1, which no exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<Json> Events() const {
    std::vector<Json> events;
    std::ifstream in(data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      Json entry = Json::parse(line);
      // User property lines have no "event" key, and lines with a "sink" key are left out too.
      if (entry.contains("event") && !entry.contains("sink")) events.push_back(entry);
    }
    return events;
  }

  Json SavedRecord() const {
    gzFile file = gzopen((data / "com.orvane.moto.gd").c_str(), "rb");
    std::string text;
    char buffer[4096];
    // gzread returns 0 at the end and a negative value on an error; both end the loop. If the file
    // is missing, text stays empty and the parse throws, which fails the test.
    for (int count; file && (count = gzread(file, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    if (file) gzclose(file);
    return Json::parse(text);
  }

  // The process id and the test name keep runs that happen side by side apart.
  fs::path scratch = fs::temp_directory_path() / ("orvane-analytics-run-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Must be declared after scratch, because members are initialised in that order.
  fs::path data = scratch / "data";
};

TEST_F(GameRunTest, AFirstRideOfLevelOneIsRecordedInTheAnalyticsFile) {
  ASSERT_EQ(Run(""), 0);
  std::vector<Json> rides;
  for (const Json& event : Events()) {
    const std::string name = event["event"];
    if (name == "level_start" || name.starts_with("level_win") || name.starts_with("level_fail"))
      rides.push_back(event);
  }
  ASSERT_GE(rides.size(), 2u);
  EXPECT_EQ(rides[0]["event"], "level_start");
  EXPECT_EQ(rides[0]["params"][1], Json::parse(R"(["level_id","1"])"));
  const Json& end = rides[1];
  // Either outcome of the ride is accepted.
  EXPECT_TRUE(end["event"] == "level_win" || end["event"] == "level_fail") << end;
  EXPECT_EQ(end["params"][1], Json::parse(R"(["level_id","1"])"));
  EXPECT_EQ(end["params"][4][0], "play_duration");
}

TEST_F(GameRunTest, RemoteValuesFromAFileReachTheSavedRecord) {
  // The value of AdsConfig is itself JSON held in a text, hence the escaped quotes.
  std::ofstream(scratch / "remote.json") << R"({"AdsConfig": "{\"DurationBetweenAds\": 45}"})";
  ASSERT_EQ(Run("--remote-config 'file://" + (scratch / "remote.json").string() + "'"), 0);
  EXPECT_EQ(SavedRecord()["remoteConfig"]["DurationBetweenAds"], 45);
}

TEST_F(GameRunTest, AnalyticsOffSendsNothing) {
  ASSERT_EQ(Run("--analytics off"), 0);
  EXPECT_TRUE(Events().empty());
}

}  // namespace
