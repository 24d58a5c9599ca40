/*
 * Checks where the layout groups put their children and how a fitter sizes the group around them.
 * A test adds a layout component to the shared 400 by 300 group, creates items of given sizes,
 * then compares their rectangles with figures worked out by hand. Placed forces the canvas update
 * before it measures, so fields of a layout can be changed between two checks without stepping a
 * frame.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::Rect;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vec2;

namespace uitest {
namespace {

// Rectangles of the children measured from the group's upper-left corner, y down: what a
// layout designer reads.
class LayoutTest : public UiTest {
 protected:
  GameObject* group = Box("Group", nullptr, {0, 0}, {400, 300});

  std::vector<RectTransform*> Children(std::vector<Vec2> sizes) {
    std::vector<RectTransform*> children;
    for (size_t i = 0; i < sizes.size(); ++i) {
      // The start position is an arbitrary one that no test expects, so an item the layout failed
      // to move would show up. Names restart at Item0 with each call.
      children.push_back(Box("Item" + std::to_string(i), group, {123, 45}, sizes[i])->GetComponent<RectTransform>());
    }
    return children;
  }
  // The child's rectangle from the group's upper-left corner, y down.
  Rect Placed(const RectTransform* child) {
    // Must come before both rectangles are read, since the update may move the child and resize
    // the group.
    engine::Canvas::ForceUpdateCanvases();
    Rect groupRect = group->GetComponent<RectTransform>()->worldRect();
    Rect r = child->worldRect();
    // World y runs up, so the distance from the top is the group's top edge minus the child's.
    // With the group's top at 690, a child at y 650 and 40 high gives 690 - 690 = 0.
    return {r.x - groupRect.x, (groupRect.y + groupRect.height) - (r.y + r.height), r.width, r.height};
  }
  void ExpectPlaced(const RectTransform* child, Rect expected) {
    Rect r = Placed(child);
    EXPECT_NEAR(r.x, expected.x, 1e-3f) << child->gameObject()->name();
    EXPECT_NEAR(r.y, expected.y, 1e-3f) << child->gameObject()->name();
    EXPECT_NEAR(r.width, expected.width, 1e-3f) << child->gameObject()->name();
    EXPECT_NEAR(r.height, expected.height, 1e-3f) << child->gameObject()->name();
  }
};

TEST_F(LayoutTest, HorizontalRowWithPaddingSpacingAndAlignment) {
  auto* layout = group->AddComponent<engine::HorizontalLayoutGroup>();
  // Left, right, top, bottom: 400 - 10 - 20 leaves 370 across and 300 - 5 - 15 leaves 280 down.
  layout->padding = {10, 20, 5, 15};
  layout->spacing = 10;
  auto items = Children({{50, 40}, {100, 60}});
  struct Case {
    TextAnchor alignment;
    float firstX, firstY, secondY;
  };
  // Inner width 370, row 160 long; inner height 280.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 10, 5, 5},
      {TextAnchor::MiddleCenter, 10 + 105, 5 + 120, 5 + 110},
      {TextAnchor::LowerRight, 10 + 210, 5 + 240, 5 + 220},
  };
  for (const Case& c : cases) {
    layout->childAlignment = c.alignment;
    ExpectPlaced(items[0], {c.firstX, c.firstY, 50, 40});
    // The second item starts after the first one's width of 50 and the spacing of 10.
    ExpectPlaced(items[1], {c.firstX + 60, c.secondY, 100, 60});
  }
}

TEST_F(LayoutTest, ControlledChildrenShareTheLengthAndFillTheBreadth) {
  auto* layout = group->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 20;
  layout->controlChildWidth = true;
  layout->controlChildHeight = true;
  auto items = Children({{10, 10}, {10, 10}, {10, 10}});
  // Three items share 300 - 2 * 20 = 260, which is 86.6667 each, and their own 10 by 10 is
  // ignored. The third starts at 2 * (86.6667 + 20) = 213.3333.
  ExpectPlaced(items[0], {0, 0, 400, 86.6667f});
  ExpectPlaced(items[2], {0, 213.3333f, 400, 86.6667f});
}

TEST_F(LayoutTest, InactiveChildrenTakeNoPlace) {
  auto* layout = group->AddComponent<engine::VerticalLayoutGroup>();
  auto items = Children({{50, 40}, {50, 40}, {50, 40}});
  items[1]->gameObject()->SetActive(false);
  // Directly below the first item; the hidden one would have pushed it to 80.
  ExpectPlaced(items[2], {0, 40, 50, 40});
  // Disabled before the item returns, so nothing lays the group out again and the last position
  // stays.
  layout->SetEnabled(false);
  items[1]->gameObject()->SetActive(true);
  ExpectPlaced(items[2], {0, 40, 50, 40});
}

TEST_F(LayoutTest, GridFillsRowsOrColumnsByItsConstraint) {
  auto* grid = group->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  auto items = Children({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
  struct Case {
    const char* name;
    engine::GridLayoutGroup::Constraint constraint;
    engine::GridLayoutGroup::Axis axis;
    Vec2 fourth, fifth;
  };
  using C = engine::GridLayoutGroup::Constraint;
  using A = engine::GridLayoutGroup::Axis;
  // Cells repeat every 110 across and 55 down. Three columns take 320 of the 400, a fourth would
  // need 430. The test sets no count, so the two fixed cases rest on a default of two. In the last
  // case the fifth item opens the third column, at x 220.
  const Case cases[] = {
      {"as many columns as fit (3)", C::Flexible, A::Horizontal, {0, 55}, {110, 55}},
      {"two columns", C::FixedColumnCount, A::Horizontal, {110, 55}, {0, 110}},
      {"two rows, columns first", C::FixedRowCount, A::Vertical, {110, 55}, {220, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid->constraint = c.constraint;
    grid->startAxis = c.axis;
    ExpectPlaced(items[3], {c.fourth.x, c.fourth.y, 100, 50});
    ExpectPlaced(items[4], {c.fifth.x, c.fifth.y, 100, 50});
  }
}

TEST_F(LayoutTest, AFitterGrowsTheGroupWithItsItems) {
  auto* row = group->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 10;
  row->padding = {5, 5, 0, 0};
  auto* fitter = group->AddComponent<engine::ContentSizeFitter>();
  fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  auto items = Children({{100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}});
  engine::Canvas::ForceUpdateCanvases();
  // The row outgrows its original 400: five items, four gaps and both paddings make 550.
  EXPECT_NEAR(group->GetComponent<RectTransform>()->size().x, 5 + 5 * 100 + 4 * 10 + 5, 1e-3f);
  ExpectPlaced(items[4], {5 + 4 * 110, 0, 100, 100});

  // A later item arrives (the carousel fills itself at run time) and the next frame fits it.
  Children({{100, 100}});
  // A plain frame must do the layout here, as the size is read without a forced update.
  eng.Step(kFrame);
  EXPECT_NEAR(group->GetComponent<RectTransform>()->size().x, 5 + 6 * 100 + 5 * 10 + 5, 1e-3f);
}

TEST_F(LayoutTest, NestedGroupsSettleInOnePass) {
  auto* column = group->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 10;
  GameObject* rowObject = Box("Row", group, {0, 0}, {1, 1});
  rowObject->AddComponent<engine::HorizontalLayoutGroup>();
  auto* fitter = rowObject->AddComponent<engine::ContentSizeFitter>();
  fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  Box("A", rowObject, {0, 0}, {30, 20});
  Box("B", rowObject, {0, 0}, {30, 40});
  auto below = Children({{50, 50}});
  // Row starts at 1 by 1 and must first grow to 30 + 30 wide and 40 high, its taller child. Only
  // then can the column place the next item at 40 + 10 = 50, all within one update.
  ExpectPlaced(rowObject->GetComponent<RectTransform>(), {0, 0, 60, 40});
  ExpectPlaced(below[0], {0, 50, 50, 50});
}

}  // namespace
}  // namespace uitest
