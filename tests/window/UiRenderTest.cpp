#ifdef ORVANE_HAVE_WINDOW
#include <memory>
#include <tuple>

#include "WindowTest.h"
#include "core/art/SpriteArt.h"
#include "engine/backend/sdl/WindowRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/PngWriter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"

using engine::GameObject;
using engine::Vec2;

namespace {

class UiRenderTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    SpriteArt::Register(eng);
    eng.scenes().Register("Main", [](engine::Scene&) {});
    eng.scenes().LoadScene("Main");
    canvas = engine::Canvas::Create("Canvas")->gameObject();
  }

  // A UI object centred at (x, y) canvas units from the lower left, of the given size.
  GameObject* Place(const char* name, Vec2 at, Vec2 size) {
    GameObject* object = engine::UiObject::Create(name, canvas);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return object;
  }
  engine::Image* AddImage(const char* name, Vec2 at, Vec2 size, const char* sprite, engine::Color color) {
    auto* image = Place(name, at, size)->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
  }

  engine::Bitmap Render() {
    std::string failure;
    auto window = engine::SdlWindow::Open({1280, 720, "ui", false, false}, &failure);
    EXPECT_TRUE(window) << failure;
    if (!window) return {};
    engine::WindowRenderer renderer(*window);
    EXPECT_TRUE(renderer.valid());
    renderer.Draw(eng);
    draws = renderer.lastDrawCalls();
    return renderer.ReadPicture();
  }

  // A window pixel at canvas point (x, y), origin lower left.
  static engine::Color At(const engine::Bitmap& b, float x, float y) {
    return b.At(static_cast<int>(x * 1280 / 1920), static_cast<int>((1080 - y) * 720 / 1080));
  }

  engine::Engine eng;
  GameObject* canvas = nullptr;
  int draws = 0;
};

bool Near(engine::Color a, engine::Color b, float tolerance = 0.06f) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

}  // namespace

TEST_F(UiRenderTest, ShapesFillsFadesAndTextDrawInOneCallForEachKind) {
  AddImage("Backdrop", {960, 540}, {1920, 1080}, "", {0.1f, 0.1f, 0.3f, 1});
  AddImage("Panel", {960, 700}, {800, 300}, "Panel", {0.9f, 0.9f, 0.9f, 1});
  auto* bar = AddImage("LoadingBar", {960, 200}, {1000, 60}, "", {0, 0.8f, 0, 1});
  bar->type = engine::Image::Type::Filled;
  bar->fillMethod = engine::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.5f);
  AddImage("Coin", {300, 400}, {120, 120}, "Coin", engine::Color::White());
  auto* faded = AddImage("Faded", {1600, 400}, {200, 200}, "", {1, 0, 0, 1});
  faded->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  AddImage("Up", {1700, 900}, {150, 150}, "ArrowUp", engine::Color::White());
  auto* label = Place("Label", {960, 700}, {800, 300})->AddComponent<engine::Text>();
  label->text = "LOADING <color=#FF0000>GO</color>";
  label->fontSize = 90;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->color = {0, 0, 0, 1};

  engine::Bitmap picture = Render();
  ASSERT_FALSE(picture.empty());
  engine::PngWriter::Write(picture, "/tmp/orvane_ui_test.png");
  // No camera, no sky; the opaque backdrop over the whole window is its fill, not a draw; then one
  // draw for each kind: the rounded panel's border and its opaque inside, the two rectangles (bar and
  // faded square), the two icons (coin and arrow), and the text, last as it lies over the panel.
  EXPECT_EQ(draws, 5);
  EXPECT_TRUE(Near(At(picture, 50, 1050), {0.1f, 0.1f, 0.3f}));     // backdrop
  EXPECT_TRUE(Near(At(picture, 580, 820), {0.9f, 0.9f, 0.9f}));     // inside the panel
  EXPECT_TRUE(Near(At(picture, 562, 852), {0.1f, 0.1f, 0.3f}));     // its rounded-off corner
  EXPECT_TRUE(Near(At(picture, 600, 200), {0, 0.8f, 0}));           // the filled half of the bar
  EXPECT_TRUE(Near(At(picture, 1300, 200), {0.1f, 0.1f, 0.3f}));    // the empty half
  engine::Color coin = At(picture, 300, 400);
  EXPECT_GT(coin.r, 0.8f);
  EXPECT_GT(coin.g, 0.5f);
  EXPECT_LT(coin.b, 0.4f);                                           // gold
  EXPECT_TRUE(Near(At(picture, 300, 465), {0.1f, 0.1f, 0.3f}, 0.1f)); // round: the box corner stays clear
  EXPECT_TRUE(Near(At(picture, 1600, 400), {0.55f, 0.05f, 0.15f}, 0.08f));  // half-faded red
  // An up arrow: its wide head on top, its narrow shaft below.
  EXPECT_TRUE(Near(At(picture, 1662, 892), {1, 1, 1}));
  EXPECT_TRUE(Near(At(picture, 1662, 850), {0.1f, 0.1f, 0.3f}));
  // Black and red letters on the panel.
  int dark = 0, red = 0;
  for (int x = 620; x < 1300; x += 3) {
    for (int y = 660; y < 740; y += 3) {
      engine::Color c = At(picture, static_cast<float>(x), static_cast<float>(y));
      if (c.r < 0.3f && c.g < 0.3f) ++dark;
      if (c.r > 0.7f && c.g < 0.3f) ++red;
    }
  }
  EXPECT_GT(dark, 100);
  EXPECT_GT(red, 30);
}

TEST_F(UiRenderTest, AMaskCutsWhatItHoldsAtItsEdges) {
  AddImage("Backdrop", {960, 540}, {1920, 1080}, "", {0.1f, 0.1f, 0.3f, 1});
  GameObject* window = Place("Window", {960, 540}, {400, 400});
  window->AddComponent<engine::RectMask>();
  for (auto [name, sprite, y] : {std::tuple{"Bar", "", 640.0f}, std::tuple{"RoundBar", "Panel", 440.0f}}) {
    GameObject* bar = engine::UiObject::Create(name, window);
    auto* rect = bar->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({1200, 120});
    rect->SetAnchoredPosition({0, y - 540});
    auto* image = bar->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = {0.9f, 0.2f, 0.1f, 0.8f};
  }

  engine::Bitmap picture = Render();
  ASSERT_FALSE(picture.empty());
  const engine::Color red{0.74f, 0.18f, 0.14f}, backdrop{0.1f, 0.1f, 0.3f};
  for (float y : {640.0f, 440.0f}) {
    SCOPED_TRACE(y);
    EXPECT_TRUE(Near(At(picture, 960, y), red));
    EXPECT_TRUE(Near(At(picture, 770, y), red));  // just inside the mask
    EXPECT_TRUE(Near(At(picture, 1150, y), red));
    EXPECT_TRUE(Near(At(picture, 740, y), backdrop));  // just outside it, where the bar goes on
    EXPECT_TRUE(Near(At(picture, 1180, y), backdrop));
  }
}
#endif
