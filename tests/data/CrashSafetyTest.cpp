/*
 * Kills a process at random moments while it saves and checks that the file on disk can still be
 * read. A forked child replaces the save in an endless loop, the parent kills it after a short
 * delay, waits for it to end, and then decompresses and parses the save.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "DataTestSupport.h"
#include "core/data/DurableFile.h"
#include "core/data/FileDataHelper.h"
#include "core/data/GZip.h"
#include "core/data/PlayerModel.h"

using namespace Orvane;

namespace {

// A record the size of one that has played the whole game.
PlayerModel FullRecord() {
  auto catalogue = datatest::GameCatalogueForTests();
  PlayerModel record;
  record.listMode = catalogue->levels->SaveDataList();
  record.listBike = catalogue->bikes->SaveDataList();
  record.listMap = catalogue->maps->SaveDataList();
  return record;
}

// Runs only in the child and leaves only by being killed. Cash counts up from 1, so a positive
// amount in the file shows that a child's save got through.
[[noreturn]] void SaveForever(const std::filesystem::path& path, PlayerModel record) {
  for (int32_t i = 1;; ++i) {
    record.currentCash = i;
    DurableFile::Replace(path, GZip::Compress(FileDataHelper::ToSaveText(record)));
  }
}

// The save reads back as a whole record; returns its cash.
int32_t ReadSavedCash(const std::filesystem::path& path) {
  PlayerModel read;
  RecordJson::Read(Json::parse(GZip::Decompress(DurableFile::ReadAll(path))), read);
  return read.currentCash;
}

}  // namespace

TEST(CrashSafety, KillingTheProcessDuringSavesAlwaysLeavesAReadableSave) {
  std::filesystem::path folder = datatest::MakeTempFolder();
  const std::filesystem::path path = folder / "game.gd";
  const PlayerModel record = FullRecord();
  // Puts a whole save in place before the first fork, so there is something to read even if a
  // child dies before its first write.
  DurableFile::Replace(path, GZip::Compress(FileDataHelper::ToSaveText(record)));

  std::mt19937 random(2024);
  // The delay ranges from 0 to 20 milliseconds, so kills can land at different stages of a save.
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  int roundsThatSaved = 0;
  for (int round = 0; round < 60; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(path, record);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child to end ensures that it is no longer writing when the file is read.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    int32_t cash = -1;
    ASSERT_NO_THROW(cash = ReadSavedCash(path)) << "round " << round;
    if (cash > 0) ++roundsThatSaved;
  }
  EXPECT_GT(roundsThatSaved, 0) << "the children never got to save";
  // Temporary files left by killed writes do not stop the next save, and the next start removes them.
  DurableFile::Replace(path, GZip::Compress(FileDataHelper::ToSaveText(record)));
  EXPECT_EQ(ReadSavedCash(path), record.currentCash);
  DurableFile::RemoveStaleTemps(path);
  EXPECT_TRUE(DurableFile::TempFiles(path).empty());
  std::filesystem::remove_all(folder);
}
