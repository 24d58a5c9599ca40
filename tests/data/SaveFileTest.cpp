/*
 * Follows saves and loads from the request to the bytes on disk, including damaged files, failing
 * file calls and competing writers. A request hands back a future or a task at once, and the tests
 * step the engine until it has ended before they look at the result. The fixture gives each test
 * an empty folder, while the faults live in one object shared by the whole test program. A fault
 * is therefore asked for only after the file is in place. The tests at the end check error codes
 * and GZip streams without a folder or an engine.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <atomic>
#include <functional>
#include <random>
#include <thread>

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

// The helpers all work on the save called "game", which is also the default name of SavePath, so a
// file planted raw is the one that LoadAndWait finds.
class SaveFile : public datatest::DataFolderFixture {
 protected:
  // Saves and steps until the write has ended; true when it succeeded.
  bool SaveAndWait(const PlayerModel& record, FileDataHelper::ErrorCallback onError = {}) {
    auto done = FileDataHelper::SaveAsync("game", record, std::move(onError));
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // method that returns one.
    EXPECT_TRUE(datatest::StepUntil(eng, [&] { return Ready(done); }));
    try {
      // get() throws again whatever ended the write, which is how a failure becomes false here.
      done.get();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  std::shared_ptr<LoadTask<PlayerModel>> LoadAndWait() {
    auto task = FileDataHelper::LoadAsync<PlayerModel>("game");
    // Outcome and record are looked at only once Done() holds. A task that is finished from the
    // start costs no frame, since StepUntil tests its condition first.
    EXPECT_TRUE(datatest::StepUntil(eng, [&] { return task->Done(); }));
    return task;
  }

  // The stream is a temporary, so it is flushed and closed at the end of the statement and a load
  // right after it sees all the bytes. An existing file is replaced.
  void WriteRaw(const std::string& bytes) { std::ofstream(SavePath(), std::ios::binary) << bytes; }

  // The limit of 64 MiB is above the size of the oversized save planted below, which must be
  // readable here to compare its bytes before and after the load.
  std::string ReadRaw(const std::filesystem::path& path) { return DurableFile::ReadAll(path, 1u << 26); }

  // The copies come oldest first, an order on which the test with seven damaged saves depends.
  std::vector<std::filesystem::path> AsideCopies() { return DurableFile::AsideCopies(SavePath()); }
};

std::string Saved(const std::string& json) { return GZip::Compress(json); }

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
  // Replaces the folder set by the fixture. The new path lies inside the old one, so the fixture
  // still removes everything at the end.
  engine::Device::Current().SetDataFolder(folder / "not" / "made" / "yet");
  PlayerModel record;
  record.currentCash = 5;
  ASSERT_TRUE(SaveAndWait(record));
  EXPECT_TRUE(std::filesystem::exists(folder / "not" / "made" / "yet" / "game.gd"));
}

TEST_F(SaveFile, TheFileIsGzipOfTheCompactJsonAndNoTemporaryFileIsLeft) {
  PlayerModel record;
  ASSERT_TRUE(SaveAndWait(record));
  // The record is turned into text a second time for the comparison, so the same record must give
  // the same text each time.
  EXPECT_EQ(GZip::Decompress(ReadRaw(SavePath())), FileDataHelper::ToSaveText(record));
  EXPECT_TRUE(DurableFile::TempFiles(SavePath()).empty());

  // The standard tool reads it too.
  std::string command = "gzip -dc '" + SavePath().string() + "'";
  // The command goes through a shell, and the quotes around the path keep it one argument if the
  // temporary folder has a space in its name.
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof(buffer), pipe)) text.append(buffer, n);
  // The exit status is 0 only if gzip accepted the whole stream, its checksum and length included.
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(text, FileDataHelper::ToSaveText(record));
}

TEST_F(SaveFile, TenSavesInOneFrameRunOneAfterAnotherInOrder) {
  std::vector<std::shared_future<void>> done;
  std::vector<int> started;
  bool overlapped = false;
  for (int i = 0; i < 10; ++i) {
    // The number is copied because later jobs run after the loop has moved on. The list of futures
    // is captured by reference, as it is still growing. Job 0 runs before its own future is
    // stored, so the test for i > 0 has to come first.
    done.push_back(SaveQueue::Shared().Enqueue(SavePath(), "game",
                                               [&, i] {
                                                 // A job starts only once the one before it has ended.
                                                 if (i > 0 && !Ready(done[static_cast<size_t>(i - 1)]))
                                                   overlapped = true;
                                                 started.push_back(i);
                                                 return "{\"job\":" + std::to_string(i) + "}";
                                               },
                                               {}));
    // The request returns at once; only the first job has started.
    EXPECT_EQ(started.size(), 1u);
  }
  EXPECT_TRUE(SaveQueue::Shared().Processing());
  // Jobs end in order, so waiting for the last one is enough for all ten.
  ASSERT_TRUE(datatest::StepUntil(eng, [&] { return Ready(done.back()); }));
  EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(SaveQueue::Shared().Processing());
  EXPECT_EQ(GZip::Decompress(ReadRaw(SavePath())), "{\"job\":9}");
}

// A queued save reads the record when its turn comes and not when it is requested. The caller's
// record must therefore stay alive until then, and changes made in the meantime are saved with it.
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
  // Read without a single step of the engine: a missing file is known when the call returns.
  EXPECT_EQ(task->outcome, LoadOutcome::NoFile);
  EXPECT_FALSE(task->record.has_value());
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// What a load makes of each kind of thing found where the save should be, and what it leaves there.
TEST_F(SaveFile, EachKindOfSaveIsLoadedMovedAsideOrLeftWhereItIs) {
  // A fixed seed gives the same 600 bytes in each run, so the outcome cannot vary.
  std::mt19937 random(12345);
  std::string randomBytes(600, '\0');
  for (char& byte : randomBytes) byte = static_cast<char>(random());
  std::string truncated = Saved(FileDataHelper::ToSaveText(PlayerModel()));
  // Half of a good stream still has a valid header, so the damage shows only while the data is
  // being unpacked.
  truncated.resize(truncated.size() / 2);
  PlayerModel rich;
  rich.currentCash = 4321;
  const std::string good = Saved(FileDataHelper::ToSaveText(rich));

  // Says where the planted thing must be after the load: still under its own name, or renamed to a
  // copy beside it.
  enum class Left { TheSave, AsideCopy };
  struct Case {
    const char* kind;
    std::function<void()> plant;
    LoadOutcome outcome;
    Left left;
    std::function<void()> fault = nullptr;  // asked of the file calls once the file is in place
  };
  // Makes a plant step that writes the given bytes. The content is captured by value because the
  // step runs long after this call has returned.
  auto bytes = [this](std::string content) { return [this, content] { WriteRaw(content); }; };
  // The outcomes follow one rule. Content that was read and found unusable is moved aside, content
  // that could not be read stays where it is, and a name that leads nowhere counts as no file. An
  // empty object loads as a new record, but an object with only unknown keys is treated as
  // damaged. The GZip bomb is a small file that breaks only the limit on unpacked text, unlike the
  // oversized file.
  const Case cases[] = {
      {"a good save", bytes(good), LoadOutcome::Loaded, Left::TheSave},
      {"{}", bytes(Saved("{}")), LoadOutcome::Loaded, Left::TheSave},
      {"a partial record", bytes(Saved(R"({"currentCash": 4321, "futureKey": 1})")), LoadOutcome::Loaded,
       Left::TheSave},
      {"permission denied", bytes(good), LoadOutcome::Unreadable, Left::TheSave,
       [&] { faults.FailOpen("game.gd", EACCES); }},
      {"an I/O error", bytes(good), LoadOutcome::Unreadable, Left::TheSave, [&] { faults.FailReads(EIO); }},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(SavePath().c_str(), 0600), 0); }, LoadOutcome::Unreadable, Left::TheSave},
      {"a folder", [&] { std::filesystem::create_directory(SavePath()); }, LoadOutcome::Unreadable, Left::TheSave},
      {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", SavePath()); },
       LoadOutcome::MovedAside, Left::AsideCopy},
      {"a gzip bomb", bytes(Saved(std::string(FileDataHelper::kMaxTextBytes + 1, ' '))), LoadOutcome::MovedAside,
       Left::AsideCopy},
      {"a file over 16 MiB",
       [&] {
         WriteRaw("");
         // Extending the empty file fills it with zero bytes, one more than the limit allows,
         // without building the content in memory.
         std::filesystem::resize_file(SavePath(), DurableFile::kMaxFileBytes + 1);
       },
       LoadOutcome::MovedAside, Left::AsideCopy},
      {"unknown keys only", bytes(Saved(R"({"score": 10, "levels": [1, 2]})")), LoadOutcome::MovedAside,
       Left::AsideCopy},
      {"JSON that is not an object", bytes(Saved("[1, 2]")), LoadOutcome::MovedAside, Left::AsideCopy},
      {"GZip of an empty text", bytes(Saved("")), LoadOutcome::MovedAside, Left::AsideCopy},
      {"random bytes", bytes(randomBytes), LoadOutcome::MovedAside, Left::AsideCopy},
      {"GZip of text that is not JSON", bytes(Saved("player: {name: ZV00001")), LoadOutcome::MovedAside,
       Left::AsideCopy},
      {"a GZip stream cut short", bytes(truncated), LoadOutcome::MovedAside, Left::AsideCopy},
      {"a value of the wrong kind", bytes(Saved(R"({"currentCash": "lots"})")), LoadOutcome::MovedAside,
       Left::AsideCopy},
      {"an empty file", bytes(""), LoadOutcome::MovedAside, Left::AsideCopy},
      {"a link to nothing", [&] { std::filesystem::create_symlink("/nonexistent", SavePath()); }, LoadOutcome::NoFile,
       Left::TheSave},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Starts each case with an empty folder, or the copies moved aside by earlier cases would be
    // counted in this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    c.plant();
    // symlink_status describes a link itself and not its target, so the check after the load can
    // tell whether the link was kept or moved as a link.
    const auto before = std::filesystem::symlink_status(SavePath());
    // Only a regular file is read. Opening the FIFO could block, and /dev/zero has no end.
    const std::string beforeBytes = std::filesystem::is_regular_file(before) ? ReadRaw(SavePath()) : "";
    if (c.fault) c.fault();

    // Made anew for each case, so a message logged by an earlier case cannot satisfy the checks
    // below.
    engine::LogCapture log;
    auto task = LoadAndWait();
    // The fault has done its work once the load has ended, and the test is about to read the file
    // itself.
    faults.Clear();
    EXPECT_EQ(task->outcome, c.outcome);
    EXPECT_EQ(task->record.has_value(), c.outcome == LoadOutcome::Loaded);
    // kind is a plain character pointer, so one side is made a std::string to compare the text and
    // not the addresses. The "{}" case is left out because its cash keeps the starting value.
    if (c.outcome == LoadOutcome::Loaded && c.kind != std::string("{}")) {
      EXPECT_EQ(task->record->currentCash, 4321);
    }
    if (c.outcome == LoadOutcome::Unreadable) {
      EXPECT_TRUE(log.Contains("[LoadData] The save cannot be read"));
    }

    switch (c.left) {
      case Left::TheSave:
        EXPECT_EQ(std::filesystem::symlink_status(SavePath()).type(), before.type());
        if (std::filesystem::is_regular_file(before)) {
          EXPECT_EQ(ReadRaw(SavePath()), beforeBytes);
        }
        EXPECT_TRUE(AsideCopies().empty());
        break;
      case Left::AsideCopy: {
        EXPECT_TRUE(log.Contains("[LoadData] Corrupted save detected"));
        // Tests the status of the name itself. Following links would also report a link without a
        // target as gone.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(SavePath())));
        auto copies = AsideCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(std::filesystem::symlink_status(copies[0]).type(), before.type());  // a link is moved, not followed
        if (std::filesystem::is_regular_file(before)) {
          EXPECT_EQ(ReadRaw(copies[0]), beforeBytes);
        }
        break;
      }
    }
  }
}

TEST_F(SaveFile, EveryDamagedSaveKeepsACopyOfItsOwnUpToTheFiveNewest) {
  // Seven damaged saves against a limit of five: the copies of 1 and 2 must be gone at the end,
  // and 3 to 7 remain in order.
  for (int i = 1; i <= 7; ++i) {
    WriteRaw("damaged " + std::to_string(i));
    EXPECT_EQ(LoadAndWait()->outcome, LoadOutcome::MovedAside);
    if (i == 2) {
      auto copies = AsideCopies();
      ASSERT_EQ(copies.size(), 2u);  // the second never replaces the first
      EXPECT_EQ(ReadRaw(copies[0]), "damaged 1");
      EXPECT_EQ(ReadRaw(copies[1]), "damaged 2");
    }
  }
  std::vector<std::string> kept;
  for (const auto& copy : AsideCopies()) kept.push_back(ReadRaw(copy));
  EXPECT_EQ(kept, (std::vector<std::string>{"damaged 3", "damaged 4", "damaged 5", "damaged 6", "damaged 7"}));
  EXPECT_NE(AsideCopies().back().filename().string().find(".corrupt-"), std::string::npos);
}

TEST_F(SaveFile, ADamagedFileThatCannotBeMovedAsideIsReportedAsUnreadable) {
  WriteRaw("not gzip");
  faults.FailRenames(EACCES);
  engine::LogCapture log;
  auto task = LoadAndWait();
  // The same content gives MovedAside when the rename works. Here the damaged file is still under
  // the save's name, and the outcome has to say so.
  EXPECT_EQ(task->outcome, LoadOutcome::Unreadable);
  EXPECT_EQ(ReadRaw(SavePath()), "not gzip");
  EXPECT_TRUE(log.Contains("could not be moved aside"));
}

// The reader runs on a thread nobody waits for: a read that never ends holds up nothing.
TEST_F(SaveFile, AReadThatNeverEndsHoldsNothingUp) {
  WriteRaw(Saved("{}"));
  faults.HoldReads();
  {
    auto task = FileDataHelper::LoadAsync<PlayerModel>("game");
    // Steps for a fixed time instead of using StepUntil, since the load cannot end while reads are
    // held.
    eng.RunFor(0.2f);
    EXPECT_FALSE(task->Done());
  }  // the task goes; its reader is still waiting
  // The reader wakes after its task has gone, so it must not depend on the task still being there.
  faults.ReleaseReads();
}

TEST_F(SaveFile, AFullDiskIsReportedOnceAndTheQueueGoesOn) {
  PlayerModel record;
  record.currentCash = 10;
  ASSERT_TRUE(SaveAndWait(record));
  // Kept for the comparison after the failed save, which must leave the earlier file byte for byte
  // as it was.
  const std::string before = ReadRaw(SavePath());

  faults.FailWrites(ENOSPC);
  std::vector<SaveError> errors;
  record.currentCash = 20;
  engine::LogCapture log;
  auto failing = FileDataHelper::SaveAsync("game", record, [&](const SaveError& e) { errors.push_back(e); });
  ASSERT_TRUE(datatest::StepUntil(eng, [&] { return Ready(failing); }));
  // Before the next save starts writing a temporary file of its own.
  EXPECT_TRUE(DurableFile::TempFiles(SavePath()).empty());  // the partial write is removed
  faults.Clear();
  // Uses the same list of errors as the failing save, so a second report of the old failure, or a
  // new one, would raise the count above 1.
  auto next = FileDataHelper::SaveAsync("game", record, [&](const SaveError& e) { errors.push_back(e); });
  EXPECT_EQ(ReadRaw(SavePath()), before);  // the old save stays in place
  // The failure arrives in two ways: through the callback and as an exception held by the future.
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

TEST_F(SaveFile, ALinkPlantedUnderTheTemporaryNameIsNeverWrittenThrough) {
  const std::filesystem::path victim = folder / "victim";
  std::ofstream(victim) << "keep me";
  // Someone wins the race for the temporary name, just before the game opens it.
  faults.BeforeOpen(".tmp", [&](const char* temp) { std::filesystem::create_symlink(victim, temp); });
  PlayerModel record;
  record.currentCash = 30;
  // The open meets a name that is already taken by a link, and the save must still succeed without
  // writing to the link's target.
  ASSERT_TRUE(SaveAndWait(record));
  EXPECT_EQ(ReadRaw(victim), "keep me");
  EXPECT_EQ(LoadAndWait()->record->currentCash, 30);
}

TEST_F(SaveFile, StaleTemporaryFilesAreRemovedButNotWhatTheyPointAt) {
  const std::filesystem::path outside = folder / "outside";
  std::ofstream(outside) << "keep me";
  WriteRaw(Saved("{}"));
  std::ofstream(SavePath().string() + ".tmp") << "old";
  std::ofstream(SavePath().string() + ".tmp-123-4") << "crashed";
  std::filesystem::create_symlink(outside, SavePath().string() + ".tmp-123-5");
  // Both forms of temporary name are counted, the plain ".tmp" and the one with numbers, and the
  // link counts as one of the three.
  ASSERT_EQ(DurableFile::TempFiles(SavePath()).size(), 3u);
  DurableFile::RemoveStaleTemps(SavePath());
  EXPECT_TRUE(DurableFile::TempFiles(SavePath()).empty());
  EXPECT_EQ(ReadRaw(outside), "keep me");
  // Compares with a second compression of the same text, so Compress must give equal bytes for
  // equal input.
  EXPECT_EQ(ReadRaw(SavePath()), Saved("{}"));
}

// Two writers of one file (say, two copies of the game that the folder lock did not stop) never
// leave a reader an empty or half-written save.
TEST_F(SaveFile, TwoQueuesWritingOneFileNeverLeaveItUnreadable) {
  PlayerModel first, second;
  first.currentCash = 1;
  second.currentCash = 2;
  // Each queue keeps only its own jobs in order. Two separate queues can therefore write the file
  // at the same time, which one shared queue would prevent.
  auto shared = std::make_unique<SaveQueue>();
  auto other = std::make_unique<SaveQueue>();
  // The returned job holds a reference to the record, so both records must outlive the queued
  // writes.
  const auto text = [](const PlayerModel& record) { return [&record] { return FileDataHelper::ToSaveText(record); }; };
  auto firstSave = shared->Enqueue(SavePath(), "game", text(first), {});
  // The reader starts only after a first complete save, otherwise a file that does not exist yet
  // would count as a bad read.
  ASSERT_TRUE(datatest::StepUntil(eng, [&] { return Ready(firstSave); }));

  std::atomic<bool> stop{false};
  std::atomic<int> reads{0}, badReads{0};
  std::thread reader([&] {
    while (!stop) {
      try {
        PlayerModel read;
        RecordJson::Read(Json::parse(GZip::Decompress(DurableFile::ReadAll(SavePath()))), read);
        // A save that unpacks and parses must also hold one of the two written values. Anything
        // else counts as bad, just like an exception.
        if (read.currentCash != 1 && read.currentCash != 2) ++badReads;
      } catch (const std::exception&) {
        ++badReads;
      }
      ++reads;
    }
  });
  std::shared_future<void> lastA, lastB;
  for (int i = 0; i < 150; ++i) {
    lastA = shared->Enqueue(SavePath(), "game", text(first), {});
    lastB = other->Enqueue(SavePath(), "game", text(second), {});
    eng.Step(1.0f / 60.0f);
  }
  ASSERT_TRUE(datatest::StepUntil(eng, [&] { return Ready(lastA) && Ready(lastB); }));
  stop = true;
  reader.join();
  // Without this check the test would also pass if the reader had never got a turn.
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(badReads.load(), 0);
  EXPECT_NO_THROW(lastA.get());
  EXPECT_NO_THROW(lastB.get());
  EXPECT_TRUE(DurableFile::TempFiles(SavePath()).empty());
}

TEST(DiskFullCodes, OnlyNoSpaceAndQuotaCountAsAFullDisk) {
  EXPECT_TRUE(DurableFile::IsDiskFull(std::error_code(ENOSPC, std::generic_category())));
  EXPECT_TRUE(DurableFile::IsDiskFull(std::error_code(EDQUOT, std::generic_category())));
  EXPECT_FALSE(DurableFile::IsDiskFull(std::error_code(EACCES, std::generic_category())));
  // A default error code means no error, which must not count as a full disk.
  EXPECT_FALSE(DurableFile::IsDiskFull(std::error_code()));
}

TEST(GZipStreams, RoundTripAndRejection) {
  std::string text(100000, 'x');
  EXPECT_EQ(GZip::Decompress(GZip::Compress(text)), text);
  // An empty text is valid at this level. It is the load that treats it as a damaged save.
  EXPECT_EQ(GZip::Decompress(GZip::Compress("")), "");
  std::string compressed = GZip::Compress("abc");
  EXPECT_EQ(static_cast<unsigned char>(compressed[0]), 0x1f);  // the GZip magic number
  EXPECT_EQ(static_cast<unsigned char>(compressed[1]), 0x8b);
  EXPECT_THROW(GZip::Decompress("plain text"), std::runtime_error);
  // A GZip stream ends with a checksum and a length of four bytes each. Dropping the last four
  // leaves the data and checksum whole, and the stream must still be rejected as incomplete.
  EXPECT_THROW(GZip::Decompress(compressed.substr(0, compressed.size() - 4)), std::runtime_error);
}
