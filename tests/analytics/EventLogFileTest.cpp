/*
 * Checks the event log on disk: its line format, its rollover into a second file and what happens
 * when it cannot be written. Events go in through FirebaseLogger, and the tests read the files
 * back as raw text where exact bytes matter and as parsed JSON lines elsewhere.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "analytics/AnalyticsWorld.h"
#include "services/analytics/FirebaseLogger.h"

using analyticstest::Json;
using Orvane::FirebaseLogger;
using platform::EventLogFile;

namespace {

class EventLogFileTest : public analyticstest::AnalyticsWorld {
 protected:
  std::string FileText(const char* name = EventLogFile::kFileName) const {
    std::ifstream in(folder / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(EventLogFileTest, EventsAndUserPropertiesAreOneJsonObjectALine) {
  // 3723.25 seconds are 1 h 2 min 3.25 s, which gives the 01:02:03.250 expected below.
  clock.AdvanceSeconds(3723.25);
  FirebaseLogger::ClickButton("Play", 0);
  firebase->SetUserProperty("test_segment", "B");
  EXPECT_EQ(FileText(),
            "{\"t\":\"2026-01-01T01:02:03.250Z\",\"event\":\"ClickButton\",\"params\":[[\"name\",\"Play\"],"
            "[\"level_id\",\"0\"]]}\n"
            "{\"t\":\"2026-01-01T01:02:03.250Z\",\"user_property\":\"test_segment\",\"value\":\"B\"}\n");
}

TEST_F(EventLogFileTest, TheFileRollsOverPastOneMebibyteAndNoLineIsLost) {
  const std::string name(200, 'x');
  int sent = 0;
  while (!std::filesystem::exists(folder / EventLogFile::kRolledFileName)) {
    FirebaseLogger::RegularEvent(name, sent++);
    ASSERT_LE(std::filesystem::file_size(folder / EventLogFile::kFileName), EventLogFile::kRolloverBytes);
  }
  const std::vector<Json> rolled = Lines(EventLogFile::kRolledFileName);
  const std::vector<Json> current = Lines();
  // A line here takes fewer than 400 bytes, 200 of them the name, so this shows that the file was
  // nearly full when it rolled over.
  EXPECT_GT(std::filesystem::file_size(folder / EventLogFile::kRolledFileName), EventLogFile::kRolloverBytes - 400);
  ASSERT_EQ(current.size(), 1u);
  EXPECT_EQ(rolled.size() + current.size(), static_cast<size_t>(sent));
  EXPECT_EQ(rolled.front()["params"][0][1], "0");
  EXPECT_EQ(current.back()["params"][0][1], std::to_string(sent - 1));
}

TEST_F(EventLogFileTest, AWriteErrorIsLoggedOnceAndTheGameGoesOn) {
  // A plain file stands where a folder is expected, so no log file can be created under it.
  std::filesystem::path blocked = folder / "not-a-folder";
  std::ofstream(blocked) << "a file where the data folder should be";
  engine::Device::Current().SetDataFolder(blocked);
  FirebaseLogger::OpenadsCall();
  FirebaseLogger::OpenadsReady();
  EXPECT_EQ(logs.Count("[Analytics] Cannot write"), 1);
  engine::Device::Current().SetDataFolder(folder);
}

}  // namespace
