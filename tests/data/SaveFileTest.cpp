#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "DataTestSupport.h"
#include "core/data/DurableFile.h"
#include "core/data/FileDataHelper.h"
#include "core/data/GZip.h"
#include "core/data/PlayerModel.h"
#include "core/data/SaveQueue.h"
#include "engine/core/Log.h"

using namespace Orvane;
using datatest::Ready;

namespace {

class SaveFile : public datatest::DataFolderFixture {
 protected:
  // Saves and steps until the write has ended; true when it succeeded.
  bool SaveAndWait(const PlayerModel& record, FileDataHelper::ErrorCallback onError = {}) {
    auto done = FileDataHelper::SaveAsync("game", record, std::move(onError));
    EXPECT_TRUE(datatest::StepUntil(eng, [&] { return Ready(done); }));
    try {
      done.get();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  std::shared_ptr<LoadTask<PlayerModel>> LoadAndWait() {
    auto task = FileDataHelper::LoadAsync<PlayerModel>("game");
    EXPECT_TRUE(datatest::StepUntil(eng, [&] { return task->Done(); }));
    return task;
  }

  void WriteRaw(const std::string& bytes) { std::ofstream(SavePath(), std::ios::binary) << bytes; }

  std::string ReadRaw(const std::filesystem::path& path) { return DurableFile::ReadAll(path); }
};

}  // namespace

TEST_F(SaveFile, ASavedRecordLoadsBack) {
  PlayerModel record;
  record.currentCash = 4321;
  record.lastClaim = 638400000000000123;
  ASSERT_TRUE(SaveAndWait(record));
  auto task = LoadAndWait();
  ASSERT_EQ(task->outcome, LoadOutcome::Loaded);
  EXPECT_EQ(task->record->currentCash, 4321);
  EXPECT_EQ(task->record->lastClaim, 638400000000000123);
}

TEST_F(SaveFile, AFirstSaveMakesTheDataFolder) {
  engine::Device::Current().SetDataFolder(folder / "not" / "made" / "yet");
  PlayerModel record;
  record.currentCash = 5;
  ASSERT_TRUE(SaveAndWait(record));
  EXPECT_TRUE(std::filesystem::exists(folder / "not" / "made" / "yet" / "game.gd"));
}

TEST_F(SaveFile, TheFileIsGzipOfTheCompactJsonAndNoTemporaryFileIsLeft) {
  PlayerModel record;
  ASSERT_TRUE(SaveAndWait(record));
  EXPECT_EQ(GZip::Decompress(ReadRaw(SavePath())), FileDataHelper::ToSaveText(record));
  EXPECT_FALSE(std::filesystem::exists(DurableFile::TempPath(SavePath())));

  // The standard tool reads it too.
  std::string command = "gzip -dc '" + SavePath().string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof(buffer), pipe)) text.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(text, FileDataHelper::ToSaveText(record));
}

TEST_F(SaveFile, TenSavesInOneFrameRunOneAfterAnotherInOrder) {
  std::vector<std::shared_future<void>> done;
  std::vector<int> started;
  bool overlapped = false;
  for (int i = 0; i < 10; ++i) {
    done.push_back(SaveQueue::Shared().Enqueue(SavePath(), "game",
                                               [&, i] {
                                                 // A job starts only once the one before it has ended.
                                                 if (i > 0 && !Ready(done[static_cast<size_t>(i - 1)])) overlapped = true;
                                                 started.push_back(i);
                                                 return "{\"job\":" + std::to_string(i) + "}";
                                               },
                                               {}));
    // The request returns at once; only the first job has started.
    EXPECT_EQ(started.size(), 1u);
  }
  EXPECT_TRUE(SaveQueue::Shared().Processing());
  ASSERT_TRUE(datatest::StepUntil(eng, [&] { return Ready(done.back()); }));
  EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(SaveQueue::Shared().Processing());
  EXPECT_EQ(GZip::Decompress(ReadRaw(SavePath())), "{\"job\":9}");
}

TEST_F(SaveFile, EachWriteTakesTheRecordAsItIsWhenTheWriteStarts) {
  PlayerModel record;
  record.currentCash = 1;
  auto first = FileDataHelper::SaveAsync("game", record);  // starts at once, with 1
  record.currentCash = 2;
  auto second = FileDataHelper::SaveAsync("game", record);  // waits for the first
  record.currentCash = 3;                                    // before the second has started
  ASSERT_TRUE(datatest::StepUntil(eng, [&] { return Ready(second); }));
  auto task = LoadAndWait();
  ASSERT_EQ(task->outcome, LoadOutcome::Loaded);
  EXPECT_EQ(task->record->currentCash, 3);
}

TEST_F(SaveFile, WithNoFileTheLoadGivesNothingAtOnce) {
  auto task = FileDataHelper::LoadAsync<PlayerModel>("game");
  EXPECT_EQ(task->outcome, LoadOutcome::NoFile);
  EXPECT_FALSE(task->record.has_value());
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(SaveFile, ADamagedFileIsMovedAsideAndGivesNothing) {
  std::mt19937 random(12345);
  std::string randomBytes(600, '\0');
  for (char& byte : randomBytes) byte = static_cast<char>(random());
  std::string truncated = GZip::Compress(FileDataHelper::ToSaveText(PlayerModel()));
  truncated.resize(truncated.size() / 2);
  const std::pair<const char*, std::string> damage[] = {
      {"GZip of an empty text", GZip::Compress("")},
      {"random bytes", randomBytes},
      {"GZip of text that is not JSON", GZip::Compress("player: {name: ZV00001")},
      {"a GZip stream cut short", truncated},
      {"JSON with a value of the wrong kind", GZip::Compress(R"({"currentCash": "lots"})")},
      {"an empty file", ""},
  };
  for (const auto& [kind, bytes] : damage) {
    SCOPED_TRACE(kind);
    WriteRaw(bytes);
    engine::LogCapture log;
    auto task = LoadAndWait();
    EXPECT_EQ(task->outcome, LoadOutcome::MovedAside);
    EXPECT_FALSE(task->record.has_value());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(ReadRaw(DurableFile::AsidePath(SavePath())), bytes);  // nothing the player had is lost
    EXPECT_TRUE(log.Contains("[LoadData] Corrupted save detected"));
  }
}

TEST_F(SaveFile, ADamagedFileThatCannotBeMovedAsideIsReportedAsUnreadable) {
  WriteRaw("not gzip");
  // A folder where the aside copy should go makes the rename fail.
  std::filesystem::create_directory(DurableFile::AsidePath(SavePath()));
  std::ofstream(DurableFile::AsidePath(SavePath()) / "keep") << "x";
  engine::LogCapture log;
  auto task = LoadAndWait();
  EXPECT_EQ(task->outcome, LoadOutcome::Unreadable);
  EXPECT_EQ(ReadRaw(SavePath()), "not gzip");
}

TEST_F(SaveFile, AFullDiskIsReportedOnceAndTheQueueGoesOn) {
  PlayerModel record;
  record.currentCash = 10;
  ASSERT_TRUE(SaveAndWait(record));
  const std::string before = ReadRaw(SavePath());

  // The temporary file lands on a device that is always full.
  std::filesystem::create_symlink("/dev/full", DurableFile::TempPath(SavePath()));
  std::vector<SaveError> errors;
  record.currentCash = 20;
  engine::LogCapture log;
  auto failing = FileDataHelper::SaveAsync("game", record, [&](const SaveError& e) { errors.push_back(e); });
  auto next = FileDataHelper::SaveAsync("game", record, [&](const SaveError& e) { errors.push_back(e); });
  ASSERT_TRUE(datatest::StepUntil(eng, [&] { return Ready(failing); }));
  EXPECT_EQ(ReadRaw(SavePath()), before);  // the old save stays in place
  EXPECT_THROW(failing.get(), std::system_error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(DurableFile::IsDiskFull(errors[0].code));

  ASSERT_TRUE(datatest::StepUntil(eng, [&] { return Ready(next); }));
  EXPECT_NO_THROW(next.get());
  EXPECT_EQ(errors.size(), 1u);
  auto task = LoadAndWait();
  ASSERT_EQ(task->outcome, LoadOutcome::Loaded);
  EXPECT_EQ(task->record->currentCash, 20);
}

TEST(DiskFullCodes, OnlyNoSpaceAndQuotaCountAsAFullDisk) {
  EXPECT_TRUE(DurableFile::IsDiskFull(std::error_code(ENOSPC, std::generic_category())));
  EXPECT_TRUE(DurableFile::IsDiskFull(std::error_code(EDQUOT, std::generic_category())));
  EXPECT_FALSE(DurableFile::IsDiskFull(std::error_code(EACCES, std::generic_category())));
  EXPECT_FALSE(DurableFile::IsDiskFull(std::error_code()));
}

TEST(GZipStreams, RoundTripAndRejection) {
  std::string text(100000, 'x');
  EXPECT_EQ(GZip::Decompress(GZip::Compress(text)), text);
  EXPECT_EQ(GZip::Decompress(GZip::Compress("")), "");
  std::string compressed = GZip::Compress("abc");
  EXPECT_EQ(static_cast<unsigned char>(compressed[0]), 0x1f);  // the GZip magic number
  EXPECT_EQ(static_cast<unsigned char>(compressed[1]), 0x8b);
  EXPECT_THROW(GZip::Decompress("plain text"), std::runtime_error);
  EXPECT_THROW(GZip::Decompress(compressed.substr(0, compressed.size() - 4)), std::runtime_error);
}
