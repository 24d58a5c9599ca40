/*
 * Runs the game once on a script, then judges two screenshots by the colours at chosen canvas
 * points. Clicks and screenshots share one timeline, so each picture has to fall after the panel
 * it shows has opened and before the next click: home at 5.4 s, clicks at 5.7 and 6.1 s, paint at
 * 6.9 s, the end at 7.1 s.
 */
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

class EarlierGarageWindowTest : public WindowTest {
 protected:
  void TearDown() override { fs::remove_all(scratch); }

  // The process id keeps test processes running side by side out of each other's folder.
  fs::path scratch = fs::temp_directory_path() / ("orvane-earlier-garage-" + std::to_string(::getpid()));
};

bool Near(engine::Color c, float r, float g, float b) {
  return std::fabs(c.r - r) < 0.05f && std::fabs(c.g - g) < 0.05f && std::fabs(c.b - b) < 0.05f;
}

// A window pixel at a canvas point (1920 x 1080, origin lower left).
engine::Color AtCanvas(const engine::Bitmap& b, float x, float y) {
  // Canvas y grows upwards and picture rows grow downwards, hence the flip. In a 1280 x 720
  // picture the canvas point (1660, 100) is column 1106, row 653.
  return b.At(static_cast<int>(x * b.width() / 1920), static_cast<int>((1080 - y) * b.height() / 1080));
}

}  // namespace

// The earlier garage opened with --open: its home panel, then the paint list of the customise
// panel, each paint on its tile and the bike's own paint chosen.
TEST_F(EarlierGarageWindowTest, TheEarlierGarageShowsItsHomePanelAndThePaintList) {
  fs::create_directories(scratch);
  const fs::path home = scratch / "home.png", paint = scratch / "paint.png", script = scratch / "paint.txt";
  // The unnamed stream closes at the end of this statement, so the whole script is on disk before
  // the game starts.
  std::ofstream(script) << "5.7 click Canvas/UIManager/Popups/UIGarage/HomeBtns/BtnGarage\n"
                        << "6.1 click Canvas/UIManager/Popups/UIGarage/CustomBar/CustomBtns/BtnColor\n";
  const std::string command = std::string("'") + ORVANE_GAME_BINARY + "' --data-dir '" + (scratch / "data").string() +
                              "' --ads nofill --seconds 7.1 --open UIGarage --script '" + script.string() +
                              "' --screenshot-at 5.4:'" + home.string() + "' --screenshot-at 6.9:'" + paint.string() +
                              "' > '" + (scratch / "output.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // The exit code can be read only from a process that ended by itself, so WIFEXITED comes first.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::ifstream in(scratch / "output.txt");
  std::stringstream log;
  log << in.rdbuf();
  ASSERT_NE(log.str().find("[PopupBase] Show UIGarage"), std::string::npos) << log.str();

  const engine::Bitmap homeShot = ReadPng(home);
  ASSERT_EQ(homeShot.width(), 1280) << log.str();
  EXPECT_TRUE(Near(AtCanvas(homeShot, 1660, 100), 0xF2 / 255.0f, 0xB7 / 255.0f, 0x05 / 255.0f)) << "the race button";
  EXPECT_TRUE(Near(AtCanvas(homeShot, 960, 700), 0x0E / 255.0f, 0x16 / 255.0f, 0x21 / 255.0f)) << "the backdrop";

  const engine::Bitmap paintShot = ReadPng(paint);
  EXPECT_TRUE(Near(AtCanvas(paintShot, 585, 300), 0xF2 / 255.0f, 0xB7 / 255.0f, 0x05 / 255.0f)) << "paint lit";
  EXPECT_TRUE(Near(AtCanvas(paintShot, 225, 530), 0xF2 / 255.0f, 0xF2 / 255.0f, 0xF0 / 255.0f)) << "the white paint";
  EXPECT_TRUE(Near(AtCanvas(paintShot, 442, 530), 0xC8 / 255.0f, 0x10 / 255.0f, 0x2E / 255.0f)) << "the red paint";
  EXPECT_TRUE(Near(AtCanvas(paintShot, 442, 442), 0xF2 / 255.0f, 0xB7 / 255.0f, 0x05 / 255.0f))
      << "the bike's own paint is chosen";
}

#endif
