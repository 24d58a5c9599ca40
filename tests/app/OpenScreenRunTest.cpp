/*
 * Launches the game binary through the shell without a window, has it open a named screen, and
 * judges the run by its log text and by the save it leaves. Run writes the click script, waits for
 * the process to end and returns its combined output; Save and WriteSave unpack and replace the
 * gzip-compressed JSON between runs. Runs within one test share a data folder, so progress carries
 * from one to the next, while each test starts with an empty one. The quoting and the wait-status
 * macros need a POSIX shell.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/data/GZip.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveFile = "com.orvane.moto.gd";
constexpr const char* kPopups = "Canvas/UIManager/Popups/";

// Headless runs of the game that open an earlier screen with --open and click through it.
class OpenScreenRunTest : public ::testing::Test {
 protected:
  OpenScreenRunTest() {
    // The process id keeps test programs running side by side apart, and the counter separates the
    // fixtures that one process builds, one per test.
    scratch = fs::temp_directory_path() / ("open_screen_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(scratch / "data");
  }
  ~OpenScreenRunTest() override { fs::remove_all(scratch); }

  // The game's output; the script's lines are "T click PATH" under the screen root, after the top bar
  // is shown when withTopBar.
  std::string Run(const std::string& screen, const std::vector<std::pair<float, std::string>>& clicks,
                  bool withTopBar = false) {
    std::ofstream script(scratch / "script.txt");
    // Shown half a second before the earliest click in these tests, at 5.5, so the bar's button is
    // there to be pressed.
    if (withTopBar) script << "5 show UITop\n";
    for (const auto& [seconds, path] : clicks) script << seconds << " click " << kPopups << path << "\n";
    // Closed before the game starts, so that the buffered lines are on disk when the child process
    // reads them.
    script.close();
    const fs::path output = scratch / "output.txt";
    const std::string scriptOption = clicks.empty() ? "" : " --script '" + (scratch / "script.txt").string() + "'";
    const std::string command = std::string("'") + ORVANE_GAME_BINARY +
                                "' --headless --ads nofill --seconds 12.5 --data-dir '" + (scratch / "data").string() +
                                "' --open " + screen + scriptOption + " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // The exit code means something just for a process that ended by itself, so WIFEXITED comes
    // first. An ASSERT would not compile here, as it returns void from a function that returns a
    // string.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  nlohmann::json Save() {
    std::ifstream in(scratch / "data" / kSaveFile, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return nlohmann::json::parse(Orvane::GZip::Decompress(bytes.str()));
  }

  void WriteSave(const nlohmann::json& save) {
    // The temporary stream is destroyed at the end of this statement, which flushes the file
    // before another Run can read it.
    std::ofstream(scratch / "data" / kSaveFile, std::ios::binary) << Orvane::GZip::Compress(save.dump());
  }

  static inline int counter = 0;
  fs::path scratch;
};

TEST_F(OpenScreenRunTest, TheEarlierGarageOpensAndItsDailyRewardPaysTheFirstDay) {
  const std::string output =
      Run("UIGarage", {{5.5f, "UIGarage/HomeBtns/BtnDaily"}, {6.1f, "UIDailyReward/Claim/BtnClaim"}});
  EXPECT_NE(output.find("[PopupBase] Show UIGarage"), std::string::npos) << output;
  EXPECT_NE(output.find("[PopupBase] Show UIDailyReward"), std::string::npos);
  const nlohmann::json save = Save();
  EXPECT_EQ(save["dailyReward"], true);
  EXPECT_EQ(save["dailyRewardShow"], true);
  EXPECT_GT(save["lastClaim"].get<int64_t>(), 0);
  EXPECT_EQ(save["currentCash"], 500) << "the first day's reward";
}

// The customise panel hides the home buttons; the top bar's back button brings them back.
TEST_F(OpenScreenRunTest, TheTopBarBackButtonTakesTheEarlierGarageFromItsBikeListHome) {
  const std::string output = Run("UIGarage",
                                 {{5.5f, "UIGarage/HomeBtns/BtnGarage"},
                                  {6.0f, "UITop/btnBack"},
                                  {6.5f, "UIGarage/HomeBtns/BtnDaily"},
                                  {7.1f, "UIDailyReward/Claim/BtnClaim"}},
                                 true);
  EXPECT_NE(output.find("[PopupBase] Show UIDailyReward"), std::string::npos) << output;
  EXPECT_EQ(Save()["currentCash"], 500) << "the first day's reward, claimed from the home panel";
}

TEST_F(OpenScreenRunTest, TheDailyQuestsShowTheirSavedStateAndAQuestAtItsTargetIsClaimed) {
  std::string output = Run("UIDailyQuest", {{5.5f, "UIDailyQuest/ListQuest/Quest1/BtnClaim"}});
  EXPECT_NE(output.find("[PopupBase] Show UIDailyQuest"), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(scratch / "data" / kSaveFile)) << "a quest short of its target pays nothing";

  // A save of a player whose near-miss quest has reached its target.
  Run("UIGarage", {{5.5f, "UIGarage/HomeBtns/BtnDaily"}, {6.1f, "UIDailyReward/Claim/BtnClaim"}});
  nlohmann::json save = Save();
  // Stops the test here if the list has another length, as the lines below index and change entry
  // 0.
  ASSERT_EQ(save["listQuest"].size(), 3u);
  EXPECT_EQ(save["listQuest"][0]["CurProgress"], 0) << "nothing changes the quests in the live flow";
  save["listQuest"][0]["CurProgress"] = save["listQuest"][0]["Target"];
  // Taken before the second run so that the claim is measured as a difference: with 500 banked
  // from the first day, it leads to 1000.
  const int cash = save["currentCash"];
  const int gems = save["currentGold"];
  WriteSave(save);

  output = Run("UIDailyQuest", {{5.5f, "UIDailyQuest/ListQuest/Quest1/BtnClaim"}});
  save = Save();
  EXPECT_EQ(save["listQuest"][0]["isClaim"], true) << output;
  EXPECT_EQ(save["currentCash"], cash + 500);
  EXPECT_EQ(save["currentGold"], gems + 2);
}

TEST_F(OpenScreenRunTest, AnUnknownScreenIsRefusedByName) {
  // Built by hand because Run expects exit code 0, and here the game must end by itself with
  // another one.
  const std::string command = std::string("'") + ORVANE_GAME_BINARY + "' --headless --open UINowhere > '" +
                              (scratch / "output.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
  std::ifstream in(scratch / "output.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("--open does not know the screen 'UINowhere'"), std::string::npos) << text.str();
}

}  // namespace
