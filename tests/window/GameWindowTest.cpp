#ifdef ORVANE_HAVE_WINDOW
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PngDecode.h"
#include "WindowTest.h"

namespace fs = std::filesystem;

namespace {

// Runs the game executable in its window on the test display.
class GameWindowTest : public WindowTest {
 protected:
  void TearDown() override { fs::remove_all(scratch); }

  // Runs the game with arguments (and environment settings before them); returns its log.
  std::string RunGame(const std::string& arguments, const std::string& environment = "") {
    fs::create_directories(scratch);
    fs::path output = scratch / "output.txt";
    std::string command = environment + " '" + ORVANE_GAME_BINARY + "' --data-dir '" + (scratch / "data").string() +
                          "' " + arguments + " > '" + output.string() + "' 2>&1";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static int Count(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
  }

  fs::path scratch = fs::temp_directory_path() / ("orvane-window-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(GameWindowTest, TheGameDrawsItsWindowAndWritesTheScreenshotsAskedFor) {
  fs::path early = scratch / "shots" / "early.png", late = scratch / "shots" / "late.png";
  std::string log = RunGame("--seconds 2 --stats --screenshot-at 0.5:'" + early.string() + "' --screenshot-at 1.5:'" +
                            late.string() + "'");
  EXPECT_EQ(Count(log, "[Window] Running without a window"), 0) << log;
  EXPECT_EQ(Count(log, "[Screenshot] "), 2) << log;
  EXPECT_EQ(Count(log, "[Stats] "), 1) << log;
  for (const fs::path& shot : {early, late}) {
    engine::Bitmap picture = ReadPng(shot);
    EXPECT_EQ(picture.width(), 1280) << shot;
    EXPECT_EQ(picture.height(), 720) << shot;
  }
}

TEST_F(GameWindowTest, WithoutADisplayTheGamePlaysHeadlessAfterOneWarning) {
  fs::path shot = scratch / "never.png";
  std::string log = RunGame("--seconds 1 --screenshot-at 0.2:'" + shot.string() + "'", "DISPLAY=:7777");
  EXPECT_EQ(Count(log, "[Window] Running without a window"), 1) << log;
  EXPECT_EQ(Count(log, "[Audio]"), 0) << log;  // no window, no sound either: nothing more to say
  EXPECT_FALSE(fs::exists(shot));
}
#endif
