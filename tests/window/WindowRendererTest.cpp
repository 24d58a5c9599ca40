#ifdef ORVANE_HAVE_WINDOW
#include <cmath>
#include <vector>

#include "ShownPixel.h"
#include "StandInRace.h"
#include "WindowTest.h"
#include "core/art/SpriteArt.h"
#include "engine/backend/sdl/WindowRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"

namespace {

class WindowRendererTest : public WindowTest {};

bool Near(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

}  // namespace

// Frames of the night ride with a box in the middle that changes colour every frame: the picture read back is
// the frame just drawn, and the window shows every frame in turn, never one shaded over by the next.
TEST_F(WindowRendererTest, TheWindowShowsEachFrameInTurnAndReadsBackTheOneJustDrawn) {
  engine::Engine eng;
  SpriteArt::Register(eng);
  StandInRace::Load("city_night", 40);
  auto* box =
      engine::UiObject::Create("Box", engine::Canvas::Create("Canvas")->gameObject())->AddComponent<engine::Image>();
  box->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
  box->sprite = "Panel";
  auto window = engine::SdlWindow::Open({1280, 720, "test", true, false});
  ASSERT_TRUE(window);
  const std::vector<engine::Color> colours = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
  {
    engine::WindowRenderer renderer(*window);
    for (size_t i = 0; i < colours.size(); ++i) {
      box->color = colours[i];
      eng.Step(1.0f / 60);
      renderer.Draw(eng);
      if (i % 2 == 1) {
        EXPECT_TRUE(Near(renderer.ReadPicture().At(640, 360), colours[i])) << "frame " << i;
      }
      renderer.Present();
      // With two contexts a frame is shown when the next is presented.
      bool alternating = window->contextCount() > 1;
      if (alternating && i == 0) continue;
      engine::Color shown = ShownPixel(*window, 640, 360);
      EXPECT_TRUE(Near(shown, colours[alternating ? i - 1 : i]))
          << "shown after frame " << i << ": " << shown.r << ", " << shown.g << ", " << shown.b;
    }
  }
  EXPECT_TRUE(Near(ShownPixel(*window, 640, 360), colours.back())) << "the last frame is shown at the end";
}

#endif
