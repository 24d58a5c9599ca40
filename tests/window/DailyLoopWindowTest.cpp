#ifdef ORVANE_HAVE_WINDOW
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PngDecode.h"
#include "WindowTest.h"
#include "core/data/FileDataHelper.h"
#include "core/data/PlayerModel.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/UtcClock.h"

namespace fs = std::filesystem;

namespace {

bool Near(engine::Color c, int rgb) {
  const float r = ((rgb >> 16) & 255) / 255.0f, g = ((rgb >> 8) & 255) / 255.0f, b = (rgb & 255) / 255.0f;
  return std::fabs(c.r - r) < 0.05f && std::fabs(c.g - g) < 0.05f && std::fabs(c.b - b) < 0.05f;
}

// A window pixel at a canvas point (1920 x 1080, origin lower left).
engine::Color AtCanvas(const engine::Bitmap& b, float x, float y) {
  return b.At(static_cast<int>(x * b.width() / 1920), static_cast<int>((1080 - y) * b.height() / 1080));
}

std::string Rgb(engine::Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// The game in its window for a player back on day 3, who opens the daily rewards, then the spin.
class DailyLoopWindowTest : public WindowTest {
 protected:
  void TearDown() override { fs::remove_all(scratch); }

  void WriteReturningPlayer() {
    fs::create_directories(scratch / "data");
    engine::Device::Current().SetDataFolder(scratch / "data");
    Orvane::PlayerModel player;
    player.chooseLang = player.chooseAge = true;
    player.isFirstRace = false;
    player.UnlockBikeFirst = player.isFirstSpin = true;
    player.dayLogin = 2;
    player.dailyReward = player.dailyRewardShow = true;
    player.lastClaim = player.lastLogin = engine::UtcClock::Current().NowTicks() - engine::kTicksPerDay - 1;
    Orvane::FileDataHelper::SaveAsync("com.orvane.moto", player);
    Orvane::FileDataHelper::FlushSaves();
  }

  std::string RunGame(const std::string& arguments) {
    fs::path output = scratch / "output.txt";
    std::string command = std::string("'") + ORVANE_GAME_BINARY + "' --data-dir '" + (scratch / "data").string() +
                          "' " + arguments + " > '" + output.string() + "' 2>&1";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  engine::Engine eng;  // the save queue hands its results to an engine's main thread
  fs::path scratch = fs::temp_directory_path() / ("orvane-daily-window-" + std::to_string(::getpid()));
};

TEST_F(DailyLoopWindowTest, TheDailyRewardsCalendarAndTheSpinStripDrawAsTheirLayoutsSay) {
  WriteReturningPlayer();
  const fs::path daily = scratch / "daily.png", moving = scratch / "spin-moving.png", stopped = scratch / "spin.png";
  const fs::path script = scratch / "script.txt";
  std::ofstream(script) << "11 show DailyRewardsUI\n"
                           "12.5 click DailyRewardsUI/btnClose\n"
                           "13 show SpinUI\n"
                           "13.6 click SpinUI/btnSpin\n";
  // No splash advertisement: the local ad network fills nothing.
  const std::string log =
      RunGame("--ads nofill --seconds 17.2 --script '" + script.string() + "' --screenshot-at 12:'" + daily.string() +
              "' --screenshot-at 14.2:'" + moving.string() + "' --screenshot-at 16.5:'" + stopped.string() + "'");
  engine::Bitmap calendar = ReadPng(daily);
  ASSERT_EQ(calendar.width(), 1280) << log;
  // The calendar's panel, day 5's card (neither claimed nor today), the bike panel and the claim button.
  EXPECT_TRUE(Near(AtCanvas(calendar, 300, 150), 0x1B2636)) << Rgb(AtCanvas(calendar, 300, 150));
  EXPECT_TRUE(Near(AtCanvas(calendar, 1140, 690), 0x2B3645)) << Rgb(AtCanvas(calendar, 1140, 690));
  EXPECT_TRUE(Near(AtCanvas(calendar, 1380, 400), 0x2B3645)) << Rgb(AtCanvas(calendar, 1380, 400));
  EXPECT_TRUE(Near(AtCanvas(calendar, 760, 220), 0xF2B705)) << Rgb(AtCanvas(calendar, 760, 220));

  engine::Bitmap strip = ReadPng(stopped);
  ASSERT_EQ(strip.width(), 1280) << log;
  // The marker's pointer above the strip, and the drawn card stopped under it in a card colour.
  EXPECT_TRUE(Near(AtCanvas(strip, 960, 905), 0xF2B705)) << Rgb(AtCanvas(strip, 960, 905));
  // (The cards stop where the draw puts them: look along the strip around the marker.)
  bool colouredCard = false;
  for (float x = 760; x <= 1160 && !colouredCard; x += 10) {
    const engine::Color card = AtCanvas(strip, x, 660);
    const float spread = std::max({card.r, card.g, card.b}) - std::min({card.r, card.g, card.b});
    colouredCard = !Near(card, 0x1B2636) && spread > 0.25f;
  }
  EXPECT_TRUE(colouredCard) << "a coloured card under the marker, not the bare strip";
  EXPECT_EQ(ReadPng(moving).width(), 1280);
}

}  // namespace
#endif
