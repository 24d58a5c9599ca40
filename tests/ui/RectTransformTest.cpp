/*
 * Checks how a RectTransform turns anchors, pivot, size and position into a screen rectangle, and
 * how that holds up when the transform, the parent or the screen changes. Most tests hang a child
 * in a 400 by 200 panel at the screen centre, change it, and compare the result with hand-worked
 * pixels. At the 1920 by 1080 reference size one canvas unit is one pixel and the centre is (960,
 * 540). The last tests cover the scale that applies at other screen sizes.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

namespace uitest {
namespace {

void ExpectVec(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectTransformTest : public UiTest {
 protected:
  RectTransform* panel = Box("Panel", nullptr, {0, 0}, {400, 200})->GetComponent<RectTransform>();
  // Makes a new child on every call, 100 by 100 and centred in the panel, so changes to an earlier
  // one do not carry over.
  RectTransform* Child() {
    return Box("Child", panel->gameObject(), {0, 0}, {100, 100})->GetComponent<RectTransform>();
  }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect world;  // screen rectangle inside the 400x200 panel at the screen centre (760..1160, 440..640)
  };
  // Size is the anchor span times the parent's size plus sizeDelta: the stretched case gives 400 -
  // 40 by 200 - 20. Position goes from the anchor to the pivot: in the top-left case (760, 640)
  // moves to (770, 620), and the rectangle hangs 50 below that, so its lower edge is at 570.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {770, 570, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {780, 450, 360, 180}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {760, 445, 400, 30}},
      {"right edge, pivot right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {50, 50}, {1110, 515, 50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* child = Child();
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.position);
    Rect world = child->worldRect();
    ExpectVec(world.min(), c.world.min());
    ExpectVec(world.size(), c.world.size());
  }
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheTransformCount) {
  RectTransform* child = Child();
  child->transform().localScale = {2, 0.5f, 1};
  Rect world = child->worldRect();
  // The pivot is in the middle, so scaling changes the size and leaves the centre where it was.
  ExpectVec(world.size(), {200, 50});
  ExpectVec(world.center(), {960, 540});

  child->transform().localScale = {1, 1, 1};
  child->SetSizeDelta({100, 20});
  child->transform().SetLocalEulerAngles({0, 0, 90});
  // worldRect bounds the turned rectangle, so width and height swap.
  ExpectVec(child->worldRect().size(), {20, 100});
  // 45 above the centre is inside the turned shape, which reaches 50 up. 45 to the right is
  // outside, as it reaches just 10 sideways. Without the rotation both answers would be reversed.
  EXPECT_TRUE(child->ContainsScreenPoint({960, 585}));
  EXPECT_FALSE(child->ContainsScreenPoint({1005, 540}));
}

TEST_F(RectTransformTest, ScreenPointToLocalPointMeasuresFromThePivot) {
  RectTransform* child = Child();
  child->SetPivot({0, 0});
  child->SetAnchoredPosition({100, 0});
  child->transform().localScale = {2, 2, 1};
  Vec2 local;
  // The pivot sits at (1060, 540). The point is 20 pixels away on both axes, and the scale of 2
  // makes that 10 local units.
  ASSERT_TRUE(child->ScreenPointToLocalPoint({1080, 560}, local));
  ExpectVec(local, {10, 10});

  // A zero scale cannot be inverted, so the conversion reports failure and no point counts as
  // inside, not even one on the collapsed line at x 1060.
  child->transform().localScale = {0, 1, 1};
  EXPECT_FALSE(child->ScreenPointToLocalPoint({1080, 560}, local));
  EXPECT_FALSE(child->ContainsScreenPoint({1060, 560}));
}

TEST_F(RectTransformTest, ALocalPositionMovedFromOutsideIsReadBack) {
  RectTransform* child = Child();
  child->SetAnchors({0, 1}, {0, 1});
  child->SetAnchoredPosition({50, -50});
  // A tween writes the transform directly.
  child->transform().localPosition = child->transform().localPosition + engine::Vec3{30, -10, 0};
  // anchoredPosition has to take in the direct write: 50 + 30 and -50 - 10.
  ExpectVec(child->anchoredPosition(), {80, -60});
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
  RectTransform* corner = Child();
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetAnchoredPosition({-10, -10});
  RectTransform* stretched = Child();
  stretched->SetAnchors({0, 0}, {1, 1});
  stretched->SetSizeDelta({0, 0});
  RectTransform* grandchild =
      Box("Grandchild", stretched->gameObject(), {0, 0}, {10, 10})->GetComponent<RectTransform>();
  grandchild->SetAnchors({0, 0}, {0, 0});
  grandchild->SetPivot({0, 0});
  // Moved by a tween before the resize: that move is kept too.
  grandchild->transform().localPosition = grandchild->transform().localPosition + engine::Vec3{5, 0, 0};

  // The resize must pass through two levels: stretched grows with the panel, and grandchild
  // follows the lower left corner of stretched.
  panel->SetSizeDelta({800, 400});

  ExpectVec(corner->anchoredPosition(), {-10, -10});
  ExpectVec(corner->worldCenter(), {960 + 400 - 10, 540 + 200 - 10});
  ExpectVec(stretched->size(), {800, 400});
  // The panel's left edge is now at 560, and the 5 units moved earlier are added to it.
  ExpectVec(grandchild->worldRect().min(), {960 - 400 + 5, 540 - 200});
}

TEST_F(RectTransformTest, AReparentedRectangleIsMeasuredAgainstItsNewParent) {
  RectTransform* child = Child();
  child->SetAnchors({0, 0}, {0, 0});
  child->SetAnchoredPosition({20, 20});
  RectTransform* other = Box("Other", nullptr, {300, 0}, {100, 100})->GetComponent<RectTransform>();
  // With false the child keeps its anchored position, not its place on screen, so it jumps to the
  // new parent.
  child->gameObject()->SetParent(other->gameObject(), false);
  ExpectVec(child->anchoredPosition(), {20, 20});
  // Other's lower left corner is at (1210, 490), and the child's centre lies 20 further on both
  // axes.
  ExpectVec(child->worldCenter(), {960 + 300 - 50 + 20, 540 - 50 + 20});
}

TEST_F(RectTransformTest, AClonedRectangleKeepsItsLayoutUnderItsNewParent) {
  // The template has no parent while its anchors are set, so the layout can be resolved against
  // the panel only after cloning.
  auto templateObject = engine::GameObject::CreateDetached("Item");
  auto* rect = templateObject->AddComponent<RectTransform>();
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({40, 40});
  rect->SetAnchoredPosition({10, -10});
  GameObject* copy = GameObject::Instantiate(*templateObject, panel->gameObject());
  auto* copied = copy->GetComponent<RectTransform>();
  ExpectVec(copied->anchoredPosition(), {10, -10});
  // The top left corner lands at (770, 630), and the height of 40 puts the minimum y at 590.
  ExpectVec(copied->worldRect().min(), {760 + 10, 640 - 10 - 40});
}

TEST(CanvasScalerTest, MatchesWidthHeightOrABlend) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  // Match 0 uses width / 1920 and 1 uses height / 1080. In between, the blend is geometric: ratios
  // of 2 and 1 at 0.5 give the square root of 2, where a plain average would give 1.5. An empty
  // screen yields 1 instead of 0, which would be useless as a divisor.
  const Case cases[] = {
      {{1920, 1080}, 0, 1},
      {{1280, 720}, 0.5f, 2.0f / 3.0f},
      {{2048, 1536}, 0, 2048.0f / 1920.0f},
      {{2048, 1536}, 1, 1536.0f / 1080.0f},
      {{3840, 1080}, 0.5f, std::sqrt(2.0f)},
      {{0, 0}, 0, 1},
  };
  engine::CanvasScaler scaler;
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
  }
}

TEST_F(RectTransformTest, TheCanvasCoversTheScreenInReferenceUnits) {
  eng.input().SetScreenSize({1024, 768});
  // The canvas takes up the new screen size during a frame, so measure after the step.
  eng.Step(kFrame);
  RectTransform* canvasRect = canvas->rectTransform();
  EXPECT_NEAR(canvas->scaleFactor(), 1024.0f / 1920.0f, 1e-4f);
  // The width stays at the reference 1920, and the height becomes 768 / (1024 / 1920) = 1440.
  ExpectVec(canvasRect->size(), {1920, 1440});
  Rect screen = canvasRect->worldRect();
  ExpectVec(screen.min(), {0, 0});
  ExpectVec(screen.size(), {1024, 768});
  // The panel keeps its 400 x 200 units, drawn smaller.
  ExpectVec(panel->worldRect().size(), {400 * 1024.0f / 1920.0f, 200 * 1024.0f / 1920.0f});
}

}  // namespace
}  // namespace uitest
