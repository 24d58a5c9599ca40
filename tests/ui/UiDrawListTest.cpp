/*
 * Checks what UiDrawList::Collect gathers from the canvases: the visible graphics in drawing
 * order, each with its screen corners, its colour after group fading and the clip rectangle of a
 * mask above it. One scene holds a masked, half-faded screen, two boxes that must be left out and
 * a second canvas on top.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace uitest {
namespace {

class UiDrawListTest : public UiTest {
 protected:
  std::vector<std::string> Names(const std::vector<engine::UiDrawItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.graphic->gameObject()->name());
    return names;
  }
};

TEST_F(UiDrawListTest, ListsWhatShowsBottomFirstWithGroupAlphaAndClipping) {
  GameObject* screen = Box("Screen", nullptr, {0, 0}, {800, 600});
  screen->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  screen->AddComponent<engine::RectMask>();
  // Reaches from x 100 to 500 while the masked screen ends at 400, so its corners go beyond the
  // clip.
  GameObject* label = Box("Label", screen, {300, 0}, {400, 100}, false);
  label->AddComponent<engine::Text>()->text = "Hi";
  Box("Hidden", screen, {0, 0}, {10, 10})->SetActive(false);
  Box("Off", screen, {0, 0}, {10, 10})->GetComponent<engine::Image>()->SetEnabled(false);
  engine::Canvas* overlay = engine::Canvas::Create("Overlay");
  overlay->sortingOrder = 1;
  Box("Toast", overlay->gameObject(), {0, 0}, {100, 40});

  auto items = engine::UiDrawList::Collect();
  EXPECT_EQ(Names(items), (std::vector<std::string>{"Screen", "Label", "Toast"}));
  const engine::UiDrawItem& text = items[1];
  EXPECT_FLOAT_EQ(text.color.a, 0.5f);
  EXPECT_FLOAT_EQ(text.groupAlpha, 0.5f);
  EXPECT_EQ(text.corners[0], (Vec2{960 + 100, 540 - 50}));
  EXPECT_EQ(text.corners[2], (Vec2{960 + 500, 540 + 50}));
  ASSERT_TRUE(text.clipped);
  EXPECT_EQ(text.clip, (engine::Rect{560, 240, 800, 600}));
  // A mask clips the objects below it, not the graphic on its own object.
  EXPECT_FALSE(items[0].clipped);
  EXPECT_FALSE(items[2].clipped);
}

}  // namespace
}  // namespace uitest
