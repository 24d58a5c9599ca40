#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct GameRun {
  int exitCode = -1;
  std::string output;  // standard error and output together

  int Count(const std::string& fragment) const {
    int count = 0;
    for (size_t at = output.find(fragment); at != std::string::npos; at = output.find(fragment, at + 1)) ++count;
    return count;
  }
};

// Runs the game executable with arguments in a scratch folder of its own.
class ExecutableTest : public ::testing::Test {
 protected:
  ExecutableTest() { fs::create_directories(scratch); }
  ~ExecutableTest() override { fs::remove_all(scratch); }

  GameRun RunGame(const std::string& arguments) {
    fs::path output = scratch / "output.txt";
    std::string command = std::string("'") + ORVANE_GAME_BINARY + "' " + arguments + " > '" + output.string() + "' 2>&1";
    int status = std::system(command.c_str());
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
  }

  fs::path scratch = fs::temp_directory_path() / ("orvane-exe-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ExecutableTest, HeadlessRunOnANewDataFolderGoesThroughTheStartSequence) {
  fs::path data = scratch / "data";
  GameRun run = RunGame("--headless --seconds 12 --data-dir '" + data.string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.Count("OnSceneLoaded: 2_GarageScene"), 1) << run.output;
  EXPECT_EQ(run.Count("UMP UNKNOWN --> UPDATE"), 1) << run.output;
  EXPECT_EQ(run.Count("[AdsController] Admob first init success"), 1) << run.output;
}

TEST_F(ExecutableTest, ScriptedRunFollowsItsScript) {
  std::ofstream(scratch / "run.txt") << "# press and tilt\n0.5 key down Q\n1 tilt 0.3\n1.5 tap 960 540\n2 key up Q\n2.5 click UIManager/Popups/MenuMainUI\n";
  GameRun run = RunGame("--headless --seconds 3 --seed 7 --data-dir '" + (scratch / "data").string() + "' --script '" +
                    (scratch / "run.txt").string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // No screen has a rectangle yet: the click reaches the event system, which says why it cannot land.
  EXPECT_EQ(run.Count("[EventSystem] Cannot click"), 1) << run.output;
}

TEST_F(ExecutableTest, BadArgumentsAndScriptsStopWithCodeTwo) {
  std::ofstream(scratch / "bad.txt") << "1 key down Q\n2 fly away\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--speed 3", "unknown option '--speed'"},
      {"--seconds", "--seconds needs a value"},
      {"--script '" + (scratch / "bad.txt").string() + "'", "bad.txt:2: unknown command 'fly'"},
      {"--script '" + (scratch / "missing.txt").string() + "'", "cannot read the script"},
  };
  for (const auto& [arguments, message] : cases) {
    GameRun run = RunGame("--headless " + arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
  }
}

}  // namespace
