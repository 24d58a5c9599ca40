/*
 * Starts the game executable on an empty data folder and checks the path of a new player from the
 * loading screen into the first race. Run captures everything the game prints, and Milestones
 * reduces it to the order of screens and race scenes, which is compared with one expected list.
 * One test leaves the game alone and the other clicks through the age screen; both must give the
 * same list.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ride/scenes/RaceScenes.h"

namespace fs = std::filesystem;

namespace {

// Runs the game executable over a new data folder and keeps what it logged.
class FirstStartRunTest : public ::testing::Test {
 protected:
  FirstStartRunTest() { fs::create_directories(dataDir); }
  ~FirstStartRunTest() override { fs::remove_all(scratch); }

  // The arguments are passed to the shell as they are, so a caller has to quote any path in them
  // itself.
  int Run(const std::string& arguments) {
    const fs::path outputFile = scratch / "output.txt";
    const std::string command = std::string("'") + ORVANE_GAME_BINARY + "' --headless --data-dir '" + dataDir.string() +
                                "' " + arguments + " > '" + outputFile.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    output = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The screens shown, then the first race scene loaded, in the order the run logged them.
  std::vector<std::string> Milestones() const {
    std::vector<std::string> seen;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      const std::string shown = "[PopupBase] Show ";
      // Takes the rest of the line as the screen's name, so "[PopupBase] Show UILoading" gives
      // "UILoading".
      if (size_t at = line.find(shown); at != std::string::npos) seen.push_back(line.substr(at + shown.size()));
      for (const char* race : Orvane::kRaceScenes) {
        // Any race scene gives the same entry, which keeps the expected list free of scene names.
        // A second race load would add a second entry and fail the comparison.
        if (line.ends_with(std::string("OnSceneLoaded: ") + race)) seen.push_back("race scene");
      }
    }
    return seen;
  }

  // Must stay above dataDir, which is built from it.
  fs::path scratch = fs::temp_directory_path() / ("orvane-first-start-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path dataDir = scratch / "data";
  std::string output;
};

// The loading screen appears twice: once at the start, and again between the age screen and the
// race.
const std::vector<std::string> kFirstStart = {"UILoading", "UISelectAge", "UILoading", "race scene", "GameplayUI"};

// Nothing is clicked, so the age screen has to close by its own countdown well within the 40
// seconds.
TEST_F(FirstStartRunTest, ANewPlayerGoesFromLoadingThroughTheAgeScreenIntoLevelOne) {
  ASSERT_EQ(Run("--seconds 40"), 0) << output;
  EXPECT_EQ(Milestones(), kFirstStart) << output;
  EXPECT_EQ(output.find("[ERROR]"), std::string::npos) << output;
}

TEST_F(FirstStartRunTest, ClickingThroughTheAgeScreenStartsLevelOneBeforeTheCountdownWould) {
  // The age screen is up about 6.5 s into the run, after the 3 s splash advertisement, and would
  // close itself 10 s later.
  std::ofstream(scratch / "age.txt") << "8.5 click UISelectAge/BtnNext\n"
                                        "9 click UISelectAge/BtnNext\n"
                                        "10 click UISelectAge/BtnDone\n";
  // The run ends at 13.5 seconds, while the countdown would close the screen at about 16.5.
  // Reaching the race in time therefore proves that the click on BtnDone did it.
  ASSERT_EQ(Run("--seconds 13.5 --script '" + (scratch / "age.txt").string() + "'"), 0) << output;
  EXPECT_EQ(Milestones(), kFirstStart) << output;
  EXPECT_TRUE(fs::exists(dataDir / "com.orvane.moto.gd")) << "the age was saved";
}

}  // namespace
