/*
 * Drives a horizontal ScrollRect with simulated pointer input and checks where its content ends
 * up. Drags go through the fixture's Press and MoveTo, Release lets go, and Hold steps frames
 * while a glide or a spring-back plays out. Results are read as the content's x, which runs from 0
 * at the left end to -800 at the right, because 1200 - 400 units lie outside the view; the
 * normalised position is that distance as a fraction from 0 to 1.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using engine::RectTransform;
using engine::ScrollRect;

namespace uitest {
namespace {

// A 400 x 200 viewport showing the left end of a 1200-unit-wide row.
class ScrollRectTest : public UiTest {
 protected:
  // Anchor and pivot both sit at the left edge, so x is 0 with the left ends aligned and turns
  // negative as the row moves left.
  void SetUp() override {
    GameObject* view = Box("Scroll", nullptr, {0, 0}, {400, 200});
    view->AddComponent<engine::RectMask>();
    content = Box("Content", view, {0, 0}, {1200, 200})->GetComponent<RectTransform>();
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
  }
  float X() const { return content->anchoredPosition().x; }
  // Presses at x, passes the drag threshold, then moves by `by` in `frames` frames.
  void Drag(float x, float by, int frames) {
    // The first 10 units only start the drag and do not shift the content: Drag(0, -200, 4) visits
    // -10, -60, -110, -160 and -210 and moves the content by -200. The pointer stays down, so the
    // caller has to Release.
    Press({x, 0});
    MoveTo({x + (by < 0 ? -10.0f : 10.0f), 0});
    float start = x + (by < 0 ? -10.0f : 10.0f);
    for (int i = 1; i <= frames; ++i) MoveTo({start + by * static_cast<float>(i) / static_cast<float>(frames), 0});
  }
  void Hold(int frames) {
    for (int i = 0; i < frames; ++i) eng.Step(kFrame);
  }

  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
  std::vector<float> reported;
  scroll->onValueChanged.Subscribe([&](engine::Vec2 p) { reported.push_back(p.x); });
  Drag(0, -200, 4);
  EXPECT_NEAR(X(), -200, 1e-3f);
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-4f);
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back(), 0.25f, 1e-4f);
  Release({-210, 0});
  EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag(0, 300, 3);
  EXPECT_EQ(X(), 0);
  Release({310, 0});
  // Asks for -1500, far past the last reachable x of 400 - 1200 = -800.
  Drag(0, -1500, 5);
  EXPECT_NEAR(X(), -800, 1e-3f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastItsEndAndSpringsBack) {
  // movementType keeps its default here, so the test also pins down that the default stretches.
  Drag(0, 200, 4);
  EXPECT_GT(X(), 0);
  EXPECT_LT(X(), 200);
  Release({210, 0});
  Hold(60);
  EXPECT_NEAR(X(), 0, 0.5f);
  EXPECT_EQ(scroll->velocity().x, 0);
}

TEST_F(ScrollRectTest, LetGoItGlidesOnAndSlowsDown) {
  Drag(100, -150, 3);
  Release({-60, 0});
  float released = X();
  // The drag covers 150 units in 3 frames, 50 per 1/60 s or about 3000 units a second, well beyond
  // the 1000 asked for.
  float speed = scroll->velocity().x;
  EXPECT_LT(speed, -1000);
  Hold(10);
  EXPECT_LT(X(), released - 50);
  // The velocity is negative, so a greater value means slower.
  EXPECT_GT(scroll->velocity().x, speed);
  Hold(600);
  EXPECT_EQ(scroll->velocity().x, 0);
  EXPECT_GE(X(), -800.5f);  // sprung back inside the far end if it overshot
}

TEST_F(ScrollRectTest, WithoutInertiaItStopsWhenLetGo) {
  scroll->inertia = false;
  Drag(100, -150, 3);
  Release({-60, 0});
  float released = X();
  Hold(30);
  EXPECT_EQ(X(), released);
}

TEST_F(ScrollRectTest, TheNormalisedPositionPlacesTheContent) {
  struct Case {
    float normalized, x;
  };
  for (Case c : {Case{1, -800}, Case{0.5f, -400}, Case{0, 0}, Case{0.25f, -200}}) {
    scroll->SetHorizontalNormalizedPosition(c.normalized);
    EXPECT_NEAR(X(), c.x, 1e-3f) << c.normalized;
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.normalized, 1e-4f);
  }
  // A content narrower than the view does not scroll: it reads 0 at rest.
  content->SetSizeDelta({300, 200});
  scroll->SetHorizontalNormalizedPosition(0);
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ItScrollsWhileGameTimeIsFrozen) {
  eng.time().timeScale = 0;
  Drag(100, -150, 3);
  Release({-60, 0});
  float released = X();
  Hold(5);
  EXPECT_LT(X(), released);
}

}  // namespace
}  // namespace uitest
