#ifdef ORVANE_HAVE_WINDOW
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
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

bool Near(engine::Color c, float r, float g, float b) {
  return std::fabs(c.r - r) < 0.04f && std::fabs(c.g - g) < 0.04f && std::fabs(c.b - b) < 0.04f;
}

// A window pixel at a canvas point (1920 x 1080, origin lower left).
engine::Color AtCanvas(const engine::Bitmap& b, float x, float y) {
  return b.At(static_cast<int>(x * b.width() / 1920), static_cast<int>((1080 - y) * b.height() / 1080));
}

}  // namespace

TEST_F(GameWindowTest, TheLoadingScreenFillsItsBarInTheWindowAndTheScreenshotsComeWhenAskedFor) {
  fs::path early = scratch / "shots" / "early.png", loading = scratch / "shots" / "loading.png";
  std::string log = RunGame("--seconds 2 --stats --screenshot-at 0:'" + early.string() + "' --screenshot-at 1.5:'" +
                            loading.string() + "'");
  EXPECT_EQ(Count(log, "[Window] Running without a window"), 0) << log;
  EXPECT_EQ(Count(log, "[Screenshot] "), 2) << log;
  EXPECT_EQ(Count(log, "[Stats] "), 1) << log;
  engine::Bitmap picture = ReadPng(loading);
  ASSERT_EQ(picture.width(), 1280);
  ASSERT_EQ(picture.height(), 720);
  // The loading screen's layout: a dark backdrop, the bar 260 below the centre, 1200 wide,
  // filling from its left end in the yellow of the title's "MOTO".
  EXPECT_TRUE(Near(AtCanvas(picture, 100, 1000), 0x0E / 255.0f, 0x16 / 255.0f, 0x21 / 255.0f));
  EXPECT_TRUE(Near(AtCanvas(picture, 380, 280), 0xF2 / 255.0f, 0xB7 / 255.0f, 0x05 / 255.0f));
  EXPECT_TRUE(Near(AtCanvas(picture, 1540, 280), 0x2B / 255.0f, 0x36 / 255.0f, 0x45 / 255.0f));
  EXPECT_EQ(ReadPng(early).width(), 1280);
}

TEST_F(GameWindowTest, TheDemoRidesLevelOneUnderADaySky) {
  fs::path ride = scratch / "shots" / "ride.png";
  std::string demo = std::string(ORVANE_ASSET_DIR) + "/demo/first-ride.txt";
  std::string log = RunGame("--seconds 13.5 --script '" + demo + "' --screenshot-at 13:'" + ride.string() + "'");
  EXPECT_EQ(Count(log, "Ride started: level 1"), 1) << log;
  engine::Bitmap picture = ReadPng(ride);
  ASSERT_EQ(picture.width(), 1280) << log;
  engine::Color sky = AtCanvas(picture, 960, 1060), road = AtCanvas(picture, 1100, 400);
  EXPECT_GT(sky.b, sky.r + 0.2f) << "a blue sky overhead: " << sky.r << "," << sky.g << "," << sky.b;
  EXPECT_LT(std::fabs(road.r - road.b), 0.1f) << "grey asphalt: " << road.r << "," << road.g << "," << road.b;
  EXPECT_LT(road.r, sky.r);
}

TEST_F(GameWindowTest, WithoutADisplayTheGamePlaysHeadlessAfterOneWarning) {
  fs::path shot = scratch / "never.png";
  std::string log = RunGame("--seconds 1 --screenshot-at 0.2:'" + shot.string() + "'", "DISPLAY=:7777");
  EXPECT_EQ(Count(log, "[Window] Running without a window"), 1) << log;
  EXPECT_EQ(Count(log, "[Audio]"), 0) << log;  // no window, no sound either: nothing more to say
  EXPECT_FALSE(fs::exists(shot));
}
#endif
