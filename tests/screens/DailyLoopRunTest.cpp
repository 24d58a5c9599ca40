/*
 * Runs the built game as a child process and judges a returning player's daily loop by the game's
 * log and save file. Each test writes a record, passes Run a script of timed commands, then reads
 * the record back and counts lines in the captured output. The test and the game meet only in the
 * data folder, so WriteSave has to come before Run and ReadSave after it. The output is also
 * attached to most expectations, so a failure shows what the game did.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/data/FileDataHelper.h"
#include "core/data/PlayerModel.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/UtcClock.h"

namespace fs = std::filesystem;

namespace {

// The game's save file name (its package identifier).
const std::string kSaveName = "com.orvane.moto";

// Runs the game executable over a data folder of its own, whose save the test writes and reads.
class DailyLoopRunTest : public ::testing::Test {
 protected:
  DailyLoopRunTest() {
    fs::create_directories(dataDir);
    // This process's save helper must use the same folder that Run hands the game through
    // --data-dir, or the two would work on different files.
    engine::Device::Current().SetDataFolder(dataDir);
  }
  ~DailyLoopRunTest() override { fs::remove_all(scratch); }

  // A returning player who claimed day 2 yesterday and last played then.
  static Orvane::PlayerModel ReturningPlayer() {
    Orvane::PlayerModel player;
    player.chooseLang = true;
    player.chooseAge = true;
    player.isFirstRace = false;
    player.UnlockBikeFirst = true;
    player.isFirstSpin = true;
    player.dayLogin = 2;
    player.dailyReward = true;
    player.dailyRewardShow = true;
    // A full day and one more second back: a test started at 10:00:00 gives 09:59:59 on the day
    // before. The date therefore differs and more than 24 hours have passed, whatever the time of
    // day.
    const int64_t yesterday = engine::UtcClock::Current().NowTicks() - engine::kTicksPerDay - engine::kTicksPerSecond;
    player.lastClaim = yesterday;
    player.lastLogin = yesterday;
    return player;
  }

  void WriteSave(const Orvane::PlayerModel& player) {
    // SaveAsync only queues the write; the flush puts it on disk before the game is started and
    // looks for it.
    Orvane::FileDataHelper::SaveAsync(kSaveName, player);
    Orvane::FileDataHelper::FlushSaves();
  }

  Orvane::PlayerModel ReadSave() {
    auto load = Orvane::FileDataHelper::LoadAsync<Orvane::PlayerModel>(kSaveName);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!load->Done() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    // A missing record prints the game's output and falls back to a default record, so the
    // caller's comparisons still run.
    EXPECT_TRUE(load->record.has_value()) << output;
    return load->record.value_or(Orvane::PlayerModel{});
  }

  int Run(const std::string& seconds, const std::string& script) {
    const fs::path scriptFile = scratch / "script.txt";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the game opens it.
    std::ofstream(scriptFile) << script;
    const fs::path outputFile = scratch / "output.txt";
    // The paths are in single quotes so that spaces survive the shell. The error stream is
    // redirected after the output stream, which sends both into the one file. The seed is the same
    // for each run.
    const std::string command = std::string("'") + ORVANE_GAME_BINARY + "' --headless --seed 3 --data-dir '" +
                                dataDir.string() + "' --seconds " + seconds + " --script '" + scriptFile.string() +
                                "' > '" + outputFile.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    output = text.str();
    // Gives the exit code, or -1 when the command did not exit normally, so comparing with 0
    // catches both kinds of failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  size_t Count(const std::string& fragment) const {
    size_t count = 0;
    // The search resumes one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (size_t at = output.find(fragment); at != std::string::npos; at = output.find(fragment, at + 1)) ++count;
    return count;
  }

  engine::Engine eng;  // the save queue hands its results to the engine's main thread
  // Must stay above dataDir, whose initialiser reads it. The process id and the test name keep
  // parallel runs and different tests apart.
  fs::path scratch = fs::temp_directory_path() / ("orvane-daily-run-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path dataDir = scratch / "data";
  std::string output;
};

// The record goes in with day 2 claimed and must come out with day 3 claimed. The two claim clicks
// are 0.1 seconds apart, so paying for both would add 3,000 coins instead of 1,500.
TEST_F(DailyLoopRunTest, ThePlayerBackOnTheNextDayClaimsTheDaysRewardOnce) {
  Orvane::PlayerModel player = ReturningPlayer();
  WriteSave(player);
  // The main menu opens the calendar by itself on the first visit of a new day.
  ASSERT_EQ(Run("16",
                "12.5 click DailyRewardsUI/Claim/btnClaim\n"
                "12.6 click DailyRewardsUI/Claim/btnClaim\n"
                "14 click ReceiveUI/btnClose\n"),
            0)
      << output;
  EXPECT_EQ(Count("[PopupBase] Show DailyRewardsUI"), 1u) << output;
  EXPECT_EQ(Count("[PopupBase] Show ReceiveUI"), 1u) << output;
  const Orvane::PlayerModel saved = ReadSave();
  EXPECT_EQ(saved.dayLogin, 3) << output;
  EXPECT_TRUE(saved.dailyReward);
  EXPECT_EQ(saved.currentCash, player.currentCash + 1500) << "day 3 pays 1,500 coins, once";
}

// The second click comes 0.1 seconds after the first, which checks that a spin already under way
// does not start another one.
TEST_F(DailyLoopRunTest, AScriptedFreeSpinGrantsItsPrizeOnce) {
  Orvane::PlayerModel player = ReturningPlayer();
  WriteSave(player);
  ASSERT_EQ(Run("18",
                "11 show SpinUI\n"
                "12 click SpinUI/btnSpin\n"
                "12.1 click SpinUI/btnSpin\n"),
            0)
      << output;
  const Orvane::PlayerModel saved = ReadSave();
  EXPECT_TRUE(saved.isDailySpin);
  // Exactly one prize: coins, gems, a bike or a glove beyond the new player's own.
  auto unlocked = [](const auto& list) {
    return std::count_if(list.begin(), list.end(), [](const auto& item) { return item.Unlock && item.ID != 1; });
  };
  // Each comparison adds 0 or 1 whatever the amount, and each newly unlocked item adds 1. A coin
  // prize alone gives 1; coins together with a glove would give 2 and fail.
  const int prizes = (saved.currentCash > player.currentCash) + (saved.currentGold > player.currentGold) +
                     static_cast<int>(unlocked(saved.listBike) + unlocked(saved.listGlove));
  EXPECT_EQ(prizes, 1) << output;
  EXPECT_EQ(Count("[PopupBase] Show ReceiveUI"), 1u) << output;
}

TEST_F(DailyLoopRunTest, MusicSwitchedOffIsSavedAndStaysOffOnTheNextStart) {
  WriteSave(ReturningPlayer());
  ASSERT_EQ(Run("14",
                "11 show SettingsUI\n"
                "12 click SettingsUI/btnMusic\n"),
            0)
      << output;
  EXPECT_EQ(ReadSave().music, 0);
  // The second run has an empty script, so the value still being 0 afterwards shows that a plain
  // start neither resets nor overwrites the choice.
  ASSERT_EQ(Run("12", ""), 0) << output;
  EXPECT_EQ(ReadSave().music, 0);
  // Run replaces the output each time, so this line must come from the second start and not from
  // the click in the first.
  EXPECT_NE(output.find("[MusicManager] Music off"), std::string::npos) << output;
}

}  // namespace
