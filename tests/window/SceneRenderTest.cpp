#ifdef ORVANE_HAVE_WINDOW
#include <gtest/gtest.h>

#include "StandInRace.h"
#include "WindowTest.h"
#include "engine/backend/sdl/WindowRenderer.h"
#include "engine/core/Engine.h"

namespace {

float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3; }

class SceneRenderTest : public WindowTest {
 protected:
  // Renders a stand-in race scene and returns the picture.
  engine::Bitmap Render(const std::string& sceneName, int* draws = nullptr) {
    engine::Engine eng;
    StandInRace::Load(sceneName, 40);
    std::string failure;
    auto window = engine::SdlWindow::Open({1280, 720, "test", false, false}, &failure);
    EXPECT_TRUE(window) << failure;
    if (!window) return {};
    engine::WindowRenderer renderer(*window);
    renderer.Draw(eng);
    if (draws) *draws = renderer.lastDrawCalls();
    return window->ReadPicture();
  }
};

}  // namespace

TEST_F(SceneRenderTest, DayAndNightDifferInSkyAndRoadAndTheTrafficComesInAFewDraws) {
  int draws = 0;
  engine::Bitmap day = Render("highway_day", &draws);
  engine::Bitmap night = Render("highway_night");
  ASSERT_EQ(day.width(), 1280);
  ASSERT_EQ(day.height(), 720);
  // Sky (top middle) and the asphalt in front of the wheel.
  engine::Color daySky = day.At(640, 20), nightSky = night.At(640, 20);
  engine::Color dayRoad = day.At(900, 680), nightRoad = night.At(900, 680);
  EXPECT_GT(daySky.b, daySky.r) << "a day sky is blue";
  EXPECT_GT(Brightness(daySky), Brightness(nightSky) + 0.3f);
  EXPECT_GT(Brightness(dayRoad), Brightness(nightRoad) + 0.1f);
  // Sky, 40 cars of five bodies, one road mesh, the bike's parts.
  EXPECT_LE(draws, 12);
}

TEST_F(SceneRenderTest, EachSceneryShowsItsOwnGround) {
  // Far out to the side, below the horizon: grass, sand, buildings, snow.
  struct Case {
    const char* scene;
    bool (*looksRight)(const engine::Color&);
  };
  const Case cases[] = {
      {"highway_day", [](const engine::Color& c) { return c.g > c.r && c.g > c.b; }},
      {"desert_day", [](const engine::Color& c) { return c.r > c.g && c.g > c.b; }},
      {"winter_day", [](const engine::Color& c) { return Brightness(c) > 0.8f; }},
  };
  for (const Case& c : cases) {
    engine::Bitmap image = Render(c.scene);
    ASSERT_FALSE(image.empty());
    engine::Color ground = image.At(1250, 330);
    EXPECT_TRUE(c.looksRight(ground)) << c.scene << ": " << ground.r << "," << ground.g << "," << ground.b;
  }
}
#endif
