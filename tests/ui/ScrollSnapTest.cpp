/*
 * Checks that a ScrollSnap beside a ScrollRect brings the content to rest with one panel exactly
 * centred. The tests reach a panel in three ways: GoToPanel glides there over several frames,
 * JumpToPanel is there at once, and letting go of a drag picks the nearest one. SetUp collects
 * what onPanelChanged sends in reported, so a test can compare the announced panels with the final
 * position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

using engine::RectTransform;
using engine::ScrollRect;
using engine::ScrollSnap;

namespace uitest {
namespace {

// A 400-unit-wide view over five 300-unit panels, with room at both ends to centre the first and
// the last: panel i sits in the centre when the content is at x = -300 i.
class ScrollSnapTest : public UiTest {
 protected:
  void SetUp() override {
    GameObject* view = Box("Scroll", nullptr, {0, 0}, {400, 200});
    view->AddComponent<engine::RectMask>();
    GameObject* row = Box("Content", view, {0, 0}, {1600, 200});
    content = row->GetComponent<RectTransform>();
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    for (int i = 0; i < 5; ++i) {
      auto* panel = Box("Panel" + std::to_string(i), row, {0, 0}, {300, 200})->GetComponent<RectTransform>();
      panel->SetAnchors({0, 0.5f}, {0, 0.5f});
      // The pivot stays in the middle, so these are panel centres: 200, 500, 800, 1100 and 1400.
      // The outer panels reach 150 further, to 50 and 1550, which leaves 50 units spare at either
      // end of the 1600.
      panel->SetAnchoredPosition({200.0f + 300.0f * static_cast<float>(i), 0});
    }
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    snap = view->AddComponent<ScrollSnap>();
    snap->onPanelChanged.Subscribe([this](int panel) { reported.push_back(panel); });
  }
  float X() const { return content->anchoredPosition().x; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) eng.Step(kFrame);
  }

  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  ScrollSnap* snap = nullptr;
  std::vector<int> reported;
};

TEST_F(ScrollSnapTest, GoToPanelGlidesOnRealTimeAndStopsCentred) {
  eng.time().timeScale = 0;
  snap->GoToPanel(3);
  eng.Step(kFrame);
  // After one frame it has moved but not arrived, so it glides rather than jumps, even with game
  // time at a standstill.
  EXPECT_LT(X(), 0);
  EXPECT_GT(X(), -900);
  Frames(120);
  EXPECT_FLOAT_EQ(X(), -900);
  EXPECT_FALSE(snap->isSnapping());
  EXPECT_EQ(snap->currentPanel(), 3);
  // Panels 1 and 2 cross the centre on the way without being reported.
  EXPECT_EQ(reported, (std::vector<int>{3}));
}

TEST_F(ScrollSnapTest, PanelIndicesAreClampedAndInactiveChildrenSkipped) {
  struct Case {
    int asked;
    int hiddenPanel;  // -1: none
    int panel;
    float x;
  };
  // With five panels, 9 clamps to 4 and -3 to 0. With Panel1 hidden, the index counts the active
  // children 0, 2, 3 and 4, so 3 means Panel4, whose centre at 1400 gives x = 200 - 1400 = -1200.
  const Case cases[] = {{9, -1, 4, -1200}, {-3, -1, 0, 0}, {3, 1, 3, -1200}};
  for (const Case& c : cases) {
    for (const auto& child : content->gameObject()->children()) child->SetActive(true);
    if (c.hiddenPanel >= 0) content->gameObject()->GetChild(c.hiddenPanel)->SetActive(false);
    snap->JumpToPanel(c.asked);
    EXPECT_EQ(snap->currentPanel(), c.panel) << "asked " << c.asked;
    EXPECT_FLOAT_EQ(X(), c.x) << "asked " << c.asked;
  }
}

TEST_F(ScrollSnapTest, ReleasingADragSnapsToTheNearestPanel) {
  // Slowly, so that the glide after letting go adds little.
  Press({0, 0});
  for (int x = -10; x >= -380; x -= 10) MoveTo({static_cast<float>(x), 0});
  // The content has moved by about -370, which is 70 from panel 1 at -300 and 230 from panel 2 at
  // -600.
  Release({-380, 0});
  Frames(120);
  EXPECT_EQ(snap->currentPanel(), 1);
  EXPECT_FLOAT_EQ(X(), -300);
  EXPECT_EQ(scroll->velocity().x, 0);
}

TEST_F(ScrollSnapTest, WithoutPanelsNothingMoves) {
  for (const auto& child : content->gameObject()->children()) child->SetActive(false);
  EXPECT_EQ(snap->panelCount(), 0);
  snap->GoToPanel(2);
  Frames(10);
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace uitest
