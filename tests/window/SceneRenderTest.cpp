#ifdef ORVANE_HAVE_WINDOW
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "StandInRace.h"
#include "WindowTest.h"
#include "engine/backend/sdl/WindowRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "ride/scenes/ParticleLooks.h"

namespace {

float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3; }

// How much neighbouring pixels differ, summed over the picture: edges drawn soft score lower.
double Sharpness(const engine::Bitmap& b) {
  double sum = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 1; x < b.width(); ++x) sum += std::fabs(Brightness(b.At(x, y)) - Brightness(b.At(x - 1, y)));
  }
  return sum;
}

class SceneRenderTest : public WindowTest {
 protected:
  // Renders a stand-in race scene at a quality level and returns the picture.
  // dress adds to the scene, which then runs its game time for a second before the picture.
  engine::Bitmap Render(const std::string& sceneName, int* draws = nullptr,
                        int quality = engine::RenderQuality::kHighest, const std::function<void()>& dress = {}) {
    engine::Engine eng;
    eng.Get<engine::RenderQuality>().SetLevel(quality);
    StandInRace::Load(sceneName, 40);
    if (dress) {
      dress();
      for (int i = 0; i < 60; ++i) eng.Step(1.0f / 60);
    }
    std::string failure;
    auto window = engine::SdlWindow::Open({1280, 720, "test", false, false}, &failure);
    EXPECT_TRUE(window) << failure;
    if (!window) return {};
    engine::WindowRenderer renderer(*window);
    renderer.Draw(eng);
    if (draws) *draws = renderer.lastDrawCalls();
    return renderer.ReadPicture();
  }
};

// A plain image of colour on the canvas over the rectangle centred at (x, y) canvas units from the lower left.
void AddImage(engine::GameObject* canvas, engine::Vec2 at, engine::Vec2 size, engine::Color color) {
  auto* rect = engine::UiObject::Create("Image", canvas)->GetComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  rect->gameObject()->AddComponent<engine::Image>()->color = color;
}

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
  // Sky, 40 cars of five bodies, the road's meshes and the bike's parts, each mesh at most twice:
  // within the headlight's reach and beyond it.
  EXPECT_LE(draws, 23);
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

TEST_F(SceneRenderTest, TheLowestQualityDrawsTheRideSofterThanTheDefault) {
  engine::Bitmap best = Render("highway_day");
  engine::Bitmap lowest = Render("highway_day", nullptr, engine::RenderQuality::kLowest);
  ASSERT_EQ(lowest.width(), best.width());
  ASSERT_EQ(lowest.height(), best.height());
  int differing = 0;
  for (int y = 0; y < best.height(); y += 4) {
    for (int x = 0; x < best.width(); x += 4) differing += best.At(x, y) == lowest.At(x, y) ? 0 : 1;
  }
  EXPECT_GT(differing, 1000);
  EXPECT_GT(Sharpness(best), Sharpness(lowest) * 1.1);
  // The same scene all the same: sky above, asphalt in front.
  EXPECT_LT(std::fabs(Brightness(best.At(640, 20)) - Brightness(lowest.At(640, 20))), 0.05f);
  EXPECT_LT(std::fabs(Brightness(best.At(900, 680)) - Brightness(lowest.At(900, 680))), 0.05f);
}

TEST_F(SceneRenderTest, AnOpaqueScreenOverTheWholeWindowHidesTheRideWhichIsThenNotDrawn) {
  const engine::Color backdrop{0.1f, 0.2f, 0.3f, 1}, card{0.9f, 0.5f, 0.1f, 1};
  int draws = 0;
  engine::Bitmap covered = Render("highway_day", &draws, engine::RenderQuality::kHighest, [&] {
    engine::GameObject* canvas = engine::Canvas::Create("Canvas")->gameObject();
    AddImage(canvas, {960, 540}, {1920, 1080}, backdrop);
    AddImage(canvas, {960, 540}, {400, 200}, card);
  });
  ASSERT_FALSE(covered.empty());
  EXPECT_EQ(draws, 1) << "the card alone";
  EXPECT_LT(std::fabs(covered.At(20, 700).b - backdrop.b), 0.01f);
  EXPECT_LT(std::fabs(covered.At(640, 360).r - card.r), 0.01f);
  // Not quite opaque: the ride shows through and is drawn.
  engine::Bitmap through = Render("highway_day", &draws, engine::RenderQuality::kHighest, [&] {
    AddImage(engine::Canvas::Create("Canvas")->gameObject(), {960, 540}, {1920, 1080}, {0.1f, 0.2f, 0.3f, 0.9f});
  });
  EXPECT_GT(draws, 10);
  EXPECT_GT(Brightness(through.At(640, 20)), Brightness(covered.At(640, 20)));
}

// A grey floor cut into cells under a street lamp, seen from above: the lamp worked out per vertex
// lights the same pool as per pixel.
TEST_F(SceneRenderTest, ALampWorkedOutPerVertexLightsTheSamePoolAsPerPixel) {
  auto render = [](engine::LightRenderMode mode) {
    engine::Engine eng;
    eng.scenes().Register("Lamp", [mode](engine::Scene&) {
      engine::GameObject::Create("Night")->AddComponent<engine::RenderSettings>()->ambientLight = {0.1f, 0.1f, 0.1f};
      engine::MeshBuilder b;
      b.SetCellSize(1).SetColor({0.5f, 0.5f, 0.5f}).FlatQuad({0, 0, 0}, 60, 60);
      engine::GameObject::Create("Floor")->AddComponent<engine::MeshRenderer>(engine::Model{b.Build(), {{"Floor"}}});
      auto* lamp = engine::GameObject::Create("Lamp")->AddComponent<engine::Light>();
      lamp->type = engine::LightType::Point;
      lamp->range = 12;
      lamp->intensity = 10;
      lamp->renderMode = mode;
      lamp->transform().localPosition = {0, 4, 0};
      auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
      camera->transform().localPosition = {0, 20, 0};
      camera->transform().SetLocalEulerAngles({90, 0, 0});
    });
    eng.scenes().LoadScene("Lamp");
    auto window = engine::SdlWindow::Open({1280, 720, "test", false, false});
    EXPECT_TRUE(window);
    if (!window) return engine::Bitmap{};
    engine::WindowRenderer renderer(*window);
    renderer.Draw(eng);
    return renderer.ReadPicture();
  };
  engine::Bitmap perPixel = render(engine::LightRenderMode::PerPixel);
  engine::Bitmap perVertex = render(engine::LightRenderMode::PerVertex);
  ASSERT_FALSE(perPixel.empty());
  ASSERT_FALSE(perVertex.empty());
  // Bright under the lamp, dark past its range (the camera sees 20 * tan(30°) = 11.5 up and down).
  EXPECT_GT(Brightness(perPixel.At(640, 360)), Brightness(perPixel.At(40, 40)) + 0.2f);
  EXPECT_GT(Brightness(perVertex.At(640, 360)), Brightness(perVertex.At(40, 40)) + 0.2f);
  float worst = 0;
  for (int y = 0; y < 720; y += 8) {
    for (int x = 0; x < 1280; x += 8) {
      worst = std::max(worst, std::fabs(Brightness(perPixel.At(x, y)) - Brightness(perVertex.At(x, y))));
    }
  }
  EXPECT_LT(worst, 0.04f);
}

// A road of two long triangles running from under the camera into the fog: the fog is worked out at the corners,
// yet the near road stays clear, the fog thickens evenly from its start and the far road is all fog.
TEST_F(SceneRenderTest, FogThickensWithDistanceAcrossLongFaces) {
  engine::Engine eng;
  eng.scenes().Register("Fog", [](engine::Scene&) {
    auto* settings = engine::GameObject::Create("Haze")->AddComponent<engine::RenderSettings>();
    settings->ambientLight = {1, 1, 1};
    settings->fog = true;
    settings->fogColor = {1, 0, 0};
    settings->fogStartDistance = 40;
    settings->fogEndDistance = 80;
    engine::MeshBuilder b;
    b.SetColor({0.2f, 0.6f, 0.2f}).FlatQuad({0, 0, 100}, 12, 200);
    engine::GameObject::Create("Road")->AddComponent<engine::MeshRenderer>(engine::Model{b.Build(), {{"Road"}}});
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->transform().localPosition = {0, 2, 0};
  });
  eng.scenes().LoadScene("Fog");
  auto window = engine::SdlWindow::Open({1280, 720, "test", false, false});
  ASSERT_TRUE(window);
  engine::WindowRenderer renderer(*window);
  renderer.Draw(eng);
  engine::Bitmap picture = renderer.ReadPicture();
  // The road at distance d ahead shows 360 + 360 * (2 / d) / tan(30°) rows from the top (d from the middle of the
  // row), and is fogged by (d - 40) / 40 towards red.
  struct Case {
    float distance;
    float fog;
  };
  for (const Case& c : {Case{10, 0}, Case{30, 0}, Case{50, 0.25f}, Case{60, 0.5f}, Case{70, 0.75f}, Case{150, 1}}) {
    SCOPED_TRACE(c.distance);
    int row = static_cast<int>(std::lround(360 + 360 * (2 / c.distance) / std::tan(30 * 3.14159265f / 180) - 0.5f));
    engine::Color seen = picture.At(640, row);
    EXPECT_NEAR((seen.r - 0.2f) / 0.8f, c.fog, 0.06f);
    EXPECT_NEAR(seen.g / 0.6f, 1 - c.fog, 0.06f);
  }
}

// Where two pictures differ clearly, of the pixels in every other row and column of a region.
int ClearlyDiffering(const engine::Bitmap& a, const engine::Bitmap& b, int top, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; y += 2) {
    for (int x = 0; x < a.width(); x += 2) n += std::fabs(Brightness(a.At(x, y)) - Brightness(b.At(x, y))) > 0.08f;
  }
  return n;
}

TEST_F(SceneRenderTest, FireworksAndSnowShowOverTheRideInOneDrawEach) {
  struct Case {
    const char* scene;
    std::function<void()> dress;
    int top, bottom;  // the rows they show in
    int differing;    // at least, of the pixels compared (a few times fewer than they cover)
  };
  const Case cases[] = {
      {"highway_day",
       [] {
         for (float x : {-7.0f, 7.0f}) {
           engine::ParticleSystem* firework = ParticleLooks::Build(ParticleType::FireworkWin, nullptr);
           firework->transform().localPosition = {x, 0, 50};
           firework->Play();
         }
       },
       0, 360, 60},
      {"winter_day",
       [] {
         auto* snow = engine::GameObject::Create("Snow")->AddComponent<engine::ParticleSystem>();
         ParticleLooks::Snow(*snow);
         snow->transform().localPosition = {1.9f, 8, 20};
         snow->Play();
       },
       0, 720, 400},
  };
  for (const Case& c : cases) {
    int plainDraws = 0, dressedDraws = 0;
    engine::Bitmap plain = Render(c.scene, &plainDraws);
    engine::Bitmap dressed = Render(c.scene, &dressedDraws, engine::RenderQuality::kHighest, c.dress);
    ASSERT_FALSE(dressed.empty());
    EXPECT_GT(ClearlyDiffering(plain, dressed, c.top, c.bottom), c.differing) << c.scene;
    EXPECT_EQ(dressedDraws, plainDraws + 1) << c.scene;
  }
}
#endif
