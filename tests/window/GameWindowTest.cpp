#ifdef ORVANE_HAVE_WINDOW
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <iterator>
#include <nlohmann/json.hpp>

#include "core/data/Assets.h"
#include "core/data/GZip.h"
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

// The mean difference of two pictures of one size, over their colour channels.
float MeanDifference(const engine::Bitmap& a, const engine::Bitmap& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); y += 4) {
    for (int x = 0; x < a.width(); x += 4) {
      engine::Color p = a.At(x, y), q = b.At(x, y);
      sum += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
    }
  }
  return static_cast<float>(sum / (3.0 * (a.width() / 4) * (a.height() / 4)));
}

// How many pixels of a canvas box are near a colour.
int CountNear(const engine::Bitmap& b, float left, float bottom, float right, float top, engine::Color c) {
  int count = 0;
  for (float y = bottom; y < top; y += 6) {
    for (float x = left; x < right; x += 6) count += Near(AtCanvas(b, x, y), c.r, c.g, c.b) ? 1 : 0;
  }
  return count;
}

// The brightest colour channel over a canvas box.
float BrightestIn(const engine::Bitmap& b, float left, float bottom, float right, float top) {
  float brightest = 0;
  for (float y = bottom; y < top; y += 6) {
    for (float x = left; x < right; x += 6) {
      engine::Color c = AtCanvas(b, x, y);
      brightest = std::max({brightest, c.r, c.g, c.b});
    }
  }
  return brightest;
}

engine::Color Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

}  // namespace

TEST_F(GameWindowTest, TheLoadingScreenFillsItsBarInTheWindowAndTheScreenshotsComeWhenAskedFor) {
  fs::path early = scratch / "shots" / "early.png", loading = scratch / "shots" / "loading.png";
  // With analytics off no remote values come and the bar fills at its slow pace until the 7.5 s wait ends.
  std::string log = RunGame("--seconds 2 --stats --analytics off --screenshot-at 0:'" + early.string() +
                            "' --screenshot-at 1.5:'" + loading.string() + "'");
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
  std::string demo = (Orvane::Assets::Folder() / "demo" / "first-ride.txt").string();
  std::string log = RunGame("--seconds 17 --script '" + demo + "' --screenshot-at 16.5:'" + ride.string() + "'");
  EXPECT_EQ(Count(log, "Ride started: level 1"), 1) << log;
  engine::Bitmap picture = ReadPng(ride);
  ASSERT_EQ(picture.width(), 1280) << log;
  // The road on the right, clear of the count-down in the middle and the controls at the bottom.
  engine::Color sky = AtCanvas(picture, 960, 1060), road = AtCanvas(picture, 1500, 500);
  EXPECT_GT(sky.b, sky.r + 0.2f) << "a blue sky overhead: " << sky.r << "," << sky.g << "," << sky.b;
  EXPECT_LT(std::fabs(road.r - road.b), 0.1f) << "grey asphalt: " << road.r << "," << road.g << "," << road.b;
  EXPECT_LT(road.r, sky.r);
}

// A first ride filmed: its count-down, the hood view at speed under the HUD, the result screen, then the
// pause menu of the next level. The ride is shortened to 0.4 km and ads do not fill, so that each comes
// at a known time.
TEST_F(GameWindowTest, TheRideScreensShowTheirLayoutsOverTheRoad) {
  fs::path assets = scratch / "assets";
  fs::create_directories(assets);
  fs::copy(Orvane::Assets::Folder(), assets, fs::copy_options::recursive);
  std::string levels;
  {
    std::ifstream in(assets / "data" / "levels.json");
    levels.assign(std::istreambuf_iterator<char>(in), {});
  }
  size_t first = levels.find("\"LevelDistance\": 1.2", levels.find("Liberty Bay 1 - Finish line"));
  ASSERT_NE(first, std::string::npos);
  levels.replace(first, std::string("\"LevelDistance\": 1.2").size(), "\"LevelDistance\": 0.4");
  std::ofstream(assets / "data" / "levels.json") << levels;

  fs::path script = scratch / "ride.txt";
  {
    std::ofstream lines(script);
    lines << "5 click UISelectAge/BtnNext\n5.5 click UISelectAge/BtnNext\n6.5 click UISelectAge/BtnDone\n"
             "8 key down W\n56 click WinMissionUI/BtnNext\n";
    // The back key presses the pause button once the next level's count-down has let it show.
    for (int t = 66; t < 76; ++t) lines << t << " key down Escape\n" << t << ".1 key up Escape\n";
  }
  const char* names[] = {"countdown", "hood", "hood-later", "result", "pause"};
  const float times[] = {11.5f, 20, 27, 55, 80};
  std::string shots;
  for (int i = 0; i < 5; ++i) {
    shots += " --screenshot-at " + std::to_string(times[i]) + ":'" + (scratch / names[i]).string() + ".png'";
  }
  std::string log = RunGame("--seconds 81 --seed 1 --ads nofill --script '" + script.string() + "'" + shots,
                            "ORVANE_ASSETS='" + assets.string() + "'");
  ASSERT_EQ(Count(log, "[Screenshot] "), 5) << log;
  EXPECT_EQ(Count(log, "Ride completed: level 1, mission passed"), 1) << log;
  EXPECT_EQ(Count(log, "Ride started: level 2"), 1) << log;
  EXPECT_EQ(Count(log, "Show PausedUI"), 1) << log;
  engine::Bitmap countdown = ReadPng(scratch / "countdown.png"), hood = ReadPng(scratch / "hood.png");
  engine::Bitmap result = ReadPng(scratch / "result.png"), pause = ReadPng(scratch / "pause.png");
  // A crash hides the HUD until its revive's count-down is over: of two moments at speed, the HUD shows in one.
  const engine::Color dial = Hex(0x0E1621);
  if (CountNear(hood, 1600, 120, 1780, 300, dial) < 100) hood = ReadPng(scratch / "hood-later.png");

  // Each picture is of its own moment.
  const engine::Bitmap* pictures[] = {&countdown, &hood, &result, &pause};
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      EXPECT_GT(MeanDifference(*pictures[i], *pictures[j]), 0.03f) << i << " " << j;
    }
  }
  // The count-down: the mission panel's yellow title over the road, no speed dial yet.
  EXPECT_GT(CountNear(countdown, 760, 740, 1160, 840, Hex(0xF2B705)), 10);
  EXPECT_EQ(CountNear(hood, 760, 740, 1160, 840, Hex(0xF2B705)), 0);
  // At speed: the mission's progress bar in yellow at the top left, the dark speed dial at the bottom right.
  EXPECT_GT(CountNear(hood, 60, 950, 300, 980, Hex(0xF2B705)), 10);
  EXPECT_GT(CountNear(hood, 1600, 120, 1780, 300, dial), 100);
  EXPECT_LT(CountNear(countdown, 1600, 120, 1780, 300, dial), 10);
  // The result: its dark backdrop at the edges, the panel in the middle, the yellow Next button.
  EXPECT_TRUE(Near(AtCanvas(result, 60, 1040), 0x0E / 255.0f, 0x16 / 255.0f, 0x21 / 255.0f));
  EXPECT_TRUE(Near(AtCanvas(result, 500, 300), 0x16 / 255.0f, 0x20 / 255.0f, 0x2D / 255.0f));
  EXPECT_GT(CountNear(result, 1360, 140, 1640, 180, Hex(0xF2B705)), 10);
  // The pause menu: its panel on the right with the yellow Continue button, the ride dimmed on the left.
  EXPECT_TRUE(Near(AtCanvas(pause, 1380, 620), 0x16 / 255.0f, 0x20 / 255.0f, 0x2D / 255.0f));
  EXPECT_GT(CountNear(pause, 1120, 660, 1240, 740, Hex(0xF2B705)), 10);
  // The pause backdrop is black at 65 %: on the left nothing is brighter than a third, where the
  // count-down showed the day sky undimmed.
  EXPECT_LT(BrightestIn(pause, 60, 300, 700, 1000), 0.37f) << "the ride is dimmed";
  EXPECT_GT(BrightestIn(countdown, 60, 300, 700, 1000), 0.6f);
}

// A returning player (level 1 ridden headless, on the sixth visit home) in the garage: the main
// menu with the bike on its stand, the paint tab and the level list.
TEST_F(GameWindowTest, TheGarageScreensShowTheirLayoutsColoursWhereTheyPutThem) {
  fs::create_directories(scratch);
  std::ofstream(scratch / "first.txt") << "6 tap 1290 600\n8 tap 960 290\n16 key down W\n";
  RunGame("--headless --seconds 135 --seed 7 --script '" + (scratch / "first.txt").string() + "'");
  fs::path save = scratch / "data" / "com.orvane.moto.gd";
  std::ifstream in(save, std::ios::binary);
  std::string packed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  nlohmann::json record = nlohmann::json::parse(Orvane::GZip::Decompress(packed));
  ASSERT_EQ(record["listMode"][0]["listCampaign"][0]["listLevel"][1]["Unlock"], true);
  record["countBackHome"] = 6;  // past the visits that hide the paint button
  record["remoteConfig"]["ShowInter"] = false;  // no interstitial between the screens
  record["dailyReward"] = true;  // today's calendar claimed and the rating answered: no popup over the menu
  record["lastClaim"] = record["lastLogin"];
  record["showRate"] = true;
  std::ofstream(save, std::ios::binary) << Orvane::GZip::Compress(record.dump());

  std::ofstream(scratch / "tour.txt") << "12 click MenuMainUI/GroupbtnCustomize/btnCustomize\n"
                                         "15 click GarageUI/btnBack\n17 click MenuMainUI/btnRace\n"
                                         "21 click SelectModeUI/Modes/Career\n"
                                         "24.5 click SelectCampaignUI/Campaigns/Liberty\n";
  fs::path menu = scratch / "menu.png", paint = scratch / "paint.png", levels = scratch / "levels.png";
  std::string log = RunGame("--seconds 30.5 --script '" + (scratch / "tour.txt").string() + "' --screenshot-at 11:'" +
                            menu.string() + "' --screenshot-at 14:'" + paint.string() + "' --screenshot-at 30:'" +
                            levels.string() + "'");
  engine::Bitmap menuShot = ReadPng(menu), paintShot = ReadPng(paint), levelShot = ReadPng(levels);
  ASSERT_EQ(menuShot.width(), 1280) << log;
  ASSERT_EQ(paintShot.width(), 1280) << log;
  ASSERT_EQ(levelShot.width(), 1280) << log;

  auto describe = [](engine::Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  };
  // The race button's yellow, and the bike's red paint on the stand in the middle.
  engine::Color race = AtCanvas(menuShot, 1690, 340);
  EXPECT_TRUE(Near(race, 0xF2 / 255.0f, 0xB7 / 255.0f, 0x05 / 255.0f)) << describe(race);
  bool redBike = false;
  for (float x = 850; x <= 1050 && !redBike; x += 10) {
    for (float y = 450; y <= 650 && !redBike; y += 10) {
      engine::Color c = AtCanvas(menuShot, x, y);
      redBike = c.r > 0.6f && c.g < 0.25f && c.b < 0.25f;
    }
  }
  EXPECT_TRUE(redBike) << "the painted bike stands in the middle";
  // The colour wheel: red to the right of its centre, cyan to the left, white in the middle.
  engine::Color right = AtCanvas(paintShot, 500, 520), left = AtCanvas(paintShot, 160, 520);
  EXPECT_TRUE(right.r > 0.8f && right.g < 0.4f && right.b < 0.4f) << describe(right);
  EXPECT_TRUE(left.r < 0.4f && left.g > 0.7f && left.b > 0.7f) << describe(left);
  // The level list's dark background, an unlocked card and a locked one.
  engine::Color background = AtCanvas(levelShot, 960, 150);
  EXPECT_TRUE(Near(background, 0x0E / 255.0f, 0x16 / 255.0f, 0x21 / 255.0f)) << describe(background);
  // (Where the list stopped scrolling may shift the cards a little: each is looked for in a band.)
  auto foundIn = [&](float fromX, float toX, float r, float g, float b) {
    for (float x = fromX; x <= toX; x += 6) {
      if (Near(AtCanvas(levelShot, x, 630), r, g, b)) return true;
    }
    return false;
  };
  EXPECT_TRUE(foundIn(100, 700, 0x24 / 255.0f, 0x34 / 255.0f, 0x4A / 255.0f)) << "an unlocked card";
  EXPECT_TRUE(foundIn(1100, 1800, 0x11 / 255.0f, 0x16 / 255.0f, 0x1E / 255.0f)) << "a locked card";

  // Three different pictures.
  auto differing = [](const engine::Bitmap& a, const engine::Bitmap& b) {
    int count = 0;
    for (int y = 0; y < a.height(); y += 8) {
      for (int x = 0; x < a.width(); x += 8) {
        engine::Color p = a.At(x, y), q = b.At(x, y);
        count += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.1f;
      }
    }
    return count;
  };
  const int samples = (1280 / 8) * (720 / 8);
  EXPECT_GT(differing(menuShot, paintShot), samples / 20);
  EXPECT_GT(differing(menuShot, levelShot), samples / 3);
  EXPECT_GT(differing(paintShot, levelShot), samples / 3);
}

TEST_F(GameWindowTest, TheSplashAdvertisementCoversTheWindowAndTheGameWaitsUnderIt) {
  fs::path opened = scratch / "shots" / "ad-opened.png", closable = scratch / "shots" / "ad-closable.png";
  fs::path script = scratch / "close-ad.txt";
  fs::create_directories(scratch);
  std::ofstream(script) << "6.6 click AdOverlay/FullScreenAd/Close\n";
  std::string log = RunGame("--seconds 7.5 --script '" + script.string() + "' --screenshot-at 4:'" + opened.string() +
                            "' --screenshot-at 6.5:'" + closable.string() + "'");
  EXPECT_EQ(Count(log, "[AdsController] Admob Inter_Open open"), 1) << log;
  EXPECT_EQ(Count(log, "[AdsController] Admob Inter_Open close"), 1) << log;
  // Nothing under the ad went on: the age screen came only once the player closed it.
  EXPECT_LT(log.find("Inter_Open close"), log.find("Show UISelectAge")) << log;

  const engine::Color panel{0.3f, 0.12f, 0.4f};
  engine::Bitmap first = ReadPng(opened), later = ReadPng(closable);
  for (auto [x, y] : {std::pair{100.0f, 1000.0f}, {1800.0f, 100.0f}, {960.0f, 200.0f}}) {
    EXPECT_TRUE(Near(AtCanvas(first, x, y), panel.r, panel.g, panel.b)) << x << "," << y;
  }
  // The close button (red, top right) comes after 3 s.
  engine::Color corner = AtCanvas(first, 1768, 928), button = AtCanvas(later, 1768, 928);
  EXPECT_TRUE(Near(corner, panel.r, panel.g, panel.b));
  EXPECT_GT(button.r, button.b + 0.4f) << button.r << "," << button.g << "," << button.b;
}

TEST_F(GameWindowTest, WithoutADisplayTheGamePlaysHeadlessAfterOneWarning) {
  fs::path shot = scratch / "never.png";
  std::string log = RunGame("--seconds 1 --screenshot-at 0.2:'" + shot.string() + "'", "DISPLAY=:7777");
  EXPECT_EQ(Count(log, "[Window] Running without a window"), 1) << log;
  EXPECT_EQ(Count(log, "[Audio]"), 0) << log;  // no window, no sound either: nothing more to say
  EXPECT_FALSE(fs::exists(shot));
}
#endif
