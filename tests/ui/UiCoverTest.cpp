/*
 * Checks how UiCover finds what need not be drawn because something opaque lies over it.
 * LastFullScreen gives the index in the draw list of the topmost item that fills the screen,
 * WithoutHidden drops images that lie wholly inside a later opaque one, and OpaqueParts lists the
 * opaque rectangles themselves. The draw list runs bottom first, so an item can hide just those
 * with a smaller index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "UiFixture.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCover.h"

namespace uitest {
namespace {

class UiCoverTest : public UiTest {
 protected:
  // Makes "Round" a rounded rectangle, a sprite whose corners let the background through.
  void SetUp() override { eng.Get<engine::SpriteShapes>().Register("Round", {engine::SpriteShape::RoundedRect}); }

  std::optional<size_t> LastFullScreen() {
    return engine::UiCover::LastFullScreen(engine::UiDrawList::Collect(), eng.Get<engine::SpriteShapes>(),
                                           eng.Get<engine::SpriteLibrary>(), {1920, 1080});
  }
};

TEST_F(UiCoverTest, OnlyAWholeOpaquePlainRectangleOverTheScreenHidesWhatIsUnder) {
  struct Case {
    const char* name;
    std::function<void(engine::Image&)> change;
    bool covers;
  };
  // Each change takes the same full-screen opaque image and spoils one condition, except the first
  // two, which must still cover.
  const Case cases[] = {
      {"plain and opaque", [](engine::Image&) {}, true},
      {"a sliced plain sprite", [](engine::Image& i) { i.type = engine::Image::Type::Sliced; }, true},
      {"see-through", [](engine::Image& i) { i.color.a = 0.99f; }, false},
      {"faded by its group",
       [](engine::Image& i) { i.gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f; }, false},
      {"rounded corners", [](engine::Image& i) { i.sprite = "Round"; }, false},
      {"a picture",
       [this](engine::Image& i) {
         eng.Get<engine::SpriteLibrary>().RegisterPicture("Photo", std::make_shared<engine::Bitmap>(4, 4));
         i.sprite = "Photo";
       },
       false},
      {"filled part way",
       [](engine::Image& i) {
         i.type = engine::Image::Type::Filled;
         i.SetFillAmount(0.5f);
       },
       false},
      {"a pixel short",
       [](engine::Image& i) {
         // Centred and 2 units narrower, the image leaves one pixel column open on each side.
         i.GetComponent<engine::RectTransform>()->SetSizeDelta({1918, 1080});
       },
       false},
      {"turned",
       [](engine::Image& i) {
         i.transform().SetLocalEulerAngles({0, 0, 5});
       },
       false},
      {"cut by a smaller mask",
       [](engine::Image& i) {
         // The image keeps its full size, but the mask on its parent lets just 1000 of the 1920
         // units show.
         GameObject* holder = i.transform().parent()->gameObject();
         holder->AddComponent<engine::RectMask>();
         holder->GetComponent<engine::RectTransform>()->SetSizeDelta({1000, 1080});
       },
       false},
  };
  for (const Case& c : cases) {
    // The holder has no image of its own, so the backdrop is the one item in the list.
    GameObject* holder = Box("Holder", nullptr, {0, 0}, {1920, 1080}, false);
    auto* image = Box("Backdrop", holder, {0, 0}, {1920, 1080})->GetComponent<engine::Image>();
    image->color = {0.1f, 0.1f, 0.1f, 1};
    c.change(*image);
    EXPECT_EQ(LastFullScreen().has_value(), c.covers) << c.name;
    // The cases share one canvas; a backdrop left active would cover the screen for the cases
    // after it.
    holder->SetActive(false);
  }
}

TEST_F(UiCoverTest, TheLastCoverCountsAndLargerThanTheScreenIsFine) {
  Box("Under", nullptr, {0, 0}, {100, 100});
  Box("First", nullptr, {0, 0}, {1920, 1080});
  Box("Card", nullptr, {0, 0}, {300, 300});
  // Off centre but large enough: it spans x from 980 - 1200 = -220 to 2180 and y from 530 - 650 =
  // -120 to 1180.
  Box("Second", nullptr, {20, -10}, {2400, 1300});
  Box("Top", nullptr, {0, 0}, {300, 300});
  // Second has index 3 in Under, First, Card, Second, Top; First at 1 covers too but lies lower.
  EXPECT_EQ(LastFullScreen(), std::optional<size_t>(3));
}

TEST_F(UiCoverTest, AnOpaquePanelHidesTheImagesWhollyInsideItThatComeBeforeIt) {
  const auto& shapes = eng.Get<engine::SpriteShapes>();
  const auto& library = eng.Get<engine::SpriteLibrary>();
  Box("Inside", nullptr, {0, 0}, {200, 100});
  Box("InTheRoundedBorder", nullptr, {0, 340}, {200, 100});  // the panel's rounded border starts at y 378
  // Reaches from x 300 to 700, past the panel's right side at 600, so part of it stays visible.
  Box("Across", nullptr, {500, 0}, {400, 100});
  Box("Label", nullptr, {0, -100}, {200, 50}, false)->AddComponent<engine::Text>()->text = "kept: letters may run out";
  Box("Panel", nullptr, {0, 0}, {1200, 800})->GetComponent<engine::Image>()->sprite = "Round";
  Box("Above", nullptr, {0, 0}, {200, 100});
  // Covers everything and comes last, yet hides nothing because it is half transparent.
  Box("SeeThrough", nullptr, {0, 0}, {1920, 1080})->GetComponent<engine::Image>()->color.a = 0.5f;

  std::vector<engine::UiDrawItem> items = engine::UiDrawList::Collect();
  std::vector<std::string> shown;
  for (const auto& item : engine::UiCover::WithoutHidden(items, shapes, library)) {
    shown.push_back(item.graphic->gameObject()->name());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"InTheRoundedBorder", "Across", "Label", "Panel", "Above", "SeeThrough"}));
  // The panel's opaque inside: inset by its corner radius (18, as the sprite has no size of its
  // own) and the smoothed edge.
  std::vector<engine::Rect> parts = engine::UiCover::OpaqueParts(items, shapes, library, 300 * 300);
  ASSERT_EQ(parts.size(), 1u);
  // The inset of 22 is the radius of 18 plus 4 for the edge, which gives x = 382 and a height of
  // 756.
  EXPECT_NEAR(parts[0].x, 960 - 600 + 22, 0.01f);
  EXPECT_NEAR(parts[0].height, 800 - 2 * 22, 0.01f);
}

}  // namespace
}  // namespace uitest
