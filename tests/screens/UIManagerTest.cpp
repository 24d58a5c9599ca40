/*
 * Tests how the UI manager shows, hides and returns to screens, and how the game-state manager
 * remembers the state before. SetUp adds six screens, all hidden, and then Build wakes the manager
 * so that it lists them. The tests ask for screens by type or show them directly, settle the
 * animations, and read which objects are active along with CurrentPopup and LastPopup. The last
 * test needs no engine and works on a state manager of its own.
 */
#include <vector>

#include "ScreenFixture.h"
#include "screens/MenuMainUI.h"
#include "screens_earlier/UIGarage.h"
#include "screens/UITop.h"
#include "engine/core/Log.h"

using Orvane::GAME_STATE;
using Orvane::MoveDirection;
using Orvane::PopupBase;

namespace {

// Empty screens that differ only in type, which is enough because ShowPopup and GetUI pick a
// screen by its type.
class ScreenA : public engine::ComponentOf<ScreenA, PopupBase> {};
class ScreenB : public engine::ComponentOf<ScreenB, PopupBase> {};
class AnchoredScreen : public engine::ComponentOf<AnchoredScreen, PopupBase> {};

class UIManagerTest : public ScreenFixture {
 protected:
  void SetUp() override {
    // A has to be added first, as the list test expects it at index 0.
    a = AddScreen<ScreenA>("A");
    b = AddScreen<ScreenB>("B");
    // IsAnchor is set while the screen is being configured, so it is in place before the manager
    // wakes.
    anchored = AddScreen<AnchoredScreen>("Anchored", [](AnchoredScreen& screen) { screen.IsAnchor = true; });
    menu = AddScreen<Orvane::MenuMainUI>("MenuMainUI");
    top = AddScreen<Orvane::UITop>("UITop", [](Orvane::UITop& screen) { screen.IsAnchor = true; });
    garage = AddScreen<Orvane::UIGarage>("UIGarage");
    Build();
  }

  static bool Shown(const PopupBase* screen) { return screen->gameObject()->activeSelf(); }

  ScreenA* a = nullptr;
  ScreenB* b = nullptr;
  AnchoredScreen* anchored = nullptr;
  Orvane::MenuMainUI* menu = nullptr;
  Orvane::UITop* top = nullptr;
  Orvane::UIGarage* garage = nullptr;
};

TEST_F(UIManagerTest, TheScreensUnderTheFirstChildAreListedInOrder) {
  ASSERT_GE(Orvane::UIManager::PopupList.size(), 6u);
  EXPECT_EQ(Orvane::UIManager::PopupList[0].Get(), a);
  EXPECT_EQ(ui->GetUI<ScreenB>(), b);
}

TEST_F(UIManagerTest, HideAllHidesEveryOtherActiveScreenButTheAnchoredOnes) {
  // Both are shown directly and not through the manager, so hide-all has to find active screens
  // that were never its current one.
  anchored->Show();
  b->Show();
  Settle();
  ui->ShowPopup<Orvane::MenuMainUI>();
  Settle();
  EXPECT_TRUE(Shown(menu));
  EXPECT_FALSE(Shown(b));
  EXPECT_TRUE(Shown(anchored));
  EXPECT_EQ(ui->CurrentPopup.Get(), menu);
}

TEST_F(UIManagerTest, WithoutHideAllTheShowWaitsAFrameAndTheCurrentScreenStays) {
  ui->ShowPopup<ScreenA>();
  Settle();
  ui->ShowPopup<ScreenB>(false);
  EXPECT_FALSE(Shown(b)) << "not in the frame of the request";
  eng.Step(kFrame);
  EXPECT_TRUE(Shown(b));
  Settle();
  EXPECT_TRUE(Shown(a));
  // A screen shown without hide-all lies over the current one and does not replace it, so there is
  // no previous screen to record either.
  EXPECT_EQ(ui->CurrentPopup.Get(), a);
  EXPECT_FALSE(ui->LastPopup);
}

TEST_F(UIManagerTest, ADelayOfMinusOneWaitsTheDefaultGap) {
  ui->ShowPopup<ScreenB>(-1.0f, false);
  // Still hidden at 0.15 s and visible at 0.2 s, so the default gap lies between the two.
  eng.RunFor(0.15f);
  EXPECT_FALSE(Shown(b));
  eng.RunFor(0.05f);
  EXPECT_TRUE(Shown(b));
}

TEST_F(UIManagerTest, TheSameScreenAskedTwiceQuicklyShowsOnce) {
  int starts = 0;
  ui->ShowPopup<ScreenA>([&](ScreenA*) { ++starts; }, true);
  eng.Step(kFrame);
  // The second request comes one frame, 1/60 s, after the first, and only one of the two callbacks
  // may run.
  ui->ShowPopup<ScreenA>([&](ScreenA*) { ++starts; }, true);
  Settle();
  EXPECT_EQ(starts, 1);
}

TEST_F(UIManagerTest, BackToThePreviousScreenMakesItCurrentAgain) {
  ui->ShowPopup<ScreenA>();
  Settle();
  ui->ShowPopup<ScreenB>();
  Settle();
  EXPECT_FALSE(Shown(a));
  EXPECT_EQ(ui->LastPopup.Get(), a);

  bool hidden = false;
  // Going back hides B, runs the callback and moves A from LastPopup to CurrentPopup. LastPopup
  // ends up empty, so there is no second step back.
  ui->HidePopup([&] { hidden = true; }, true);
  Settle();
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(Shown(b));
  EXPECT_TRUE(Shown(a));
  EXPECT_EQ(ui->CurrentPopup.Get(), a);
  EXPECT_FALSE(ui->LastPopup);
}

TEST_F(UIManagerTest, ShowGarageKeepsTheMainMenuUnderTheTopBar) {
  // B is up beforehand to show that ShowGarage still clears other screens while it spares the
  // menu.
  b->Show();
  Settle();
  ui->ShowGarage();
  Settle();
  EXPECT_TRUE(Shown(menu)) << "the top bar's hide-all came while the menu was still sliding in";
  EXPECT_TRUE(Shown(top));
  EXPECT_FALSE(Shown(b));
  EXPECT_EQ(states().curState, GAME_STATE::Garage);
}

TEST_F(UIManagerTest, ChangeBikeTurnsTheSelectionStatesIntoChangeBikeStates) {
  struct Case {
    GAME_STATE from, to;
  };
  for (Case c :
       {Case{GAME_STATE::SelectCareer, GAME_STATE::ChangeBikeCareer},
        Case{GAME_STATE::SelectEndless, GAME_STATE::ChangeBikeEndless}, Case{GAME_STATE::Garage, GAME_STATE::Garage}}) {
    SCOPED_TRACE(static_cast<int>(c.from));
    // Set directly and not through ChangeGameState, so each case starts from the given state
    // without the side effects of a change.
    states().curState = c.from;
    ui->ChangeBike();
    EXPECT_EQ(states().curState, c.to);
    Settle();
    EXPECT_TRUE(Shown(garage));
    // Without this the garage would still be up from the case before, and the next check would
    // pass whatever ChangeBike did.
    garage->Hide();
    Settle();
  }
  // Nothing in the loop clears the flags, so both are still set after the last case, which changes
  // no state.
  EXPECT_TRUE(states().isChangingBikeCareer);
  EXPECT_TRUE(states().isChangingBikeEndless);
}

TEST_F(UIManagerTest, HideAllButTopLeavesOnlyTheTopBar) {
  top->Show();
  a->Show();
  anchored->Show();
  Settle();
  ui->HideAllButTop();
  Settle();
  EXPECT_TRUE(Shown(top));
  EXPECT_FALSE(Shown(a));
  EXPECT_FALSE(Shown(anchored)) << "anchoring does not matter here";
}

TEST_F(UIManagerTest, OffScreenPositionsFollowTheRootAndThePivot) {
  auto* rect = a->GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta({400, 200});
  // An off-centre pivot that differs between the axes makes its share visible in the results.
  rect->SetPivot({1, 0});
  struct Case {
    MoveDirection direction;
    engine::Vec2 want;
  };
  // The wanted values are half the root plus pivot × size: 960 + 1 × 400 = 1360 sideways and 540 +
  // 0 × 200 = 540 vertically, negated for left and bottom.
  for (Case c : {Case{MoveDirection::ParentPosition, {0, 0}}, Case{MoveDirection::TopScreenEdge, {0, 540}},
                 Case{MoveDirection::BottomScreenEdge, {0, -540}}, Case{MoveDirection::RightScreenEdge, {1360, 0}},
                 Case{MoveDirection::LeftScreenEdge, {-1360, 0}}}) {
    EXPECT_EQ(Orvane::UIManager::GetPosBy(rect, c.direction), c.want) << static_cast<int>(c.direction);
  }
  engine::LogCapture log;
  // 9 is none of the directions above; it gives the zero position and a log entry.
  EXPECT_EQ(Orvane::UIManager::GetPosBy(rect, static_cast<MoveDirection>(9)), (engine::Vec2{0, 0}));
  EXPECT_TRUE(log.Contains("[UIManager] This should not happen!"));
}

TEST(GameStateManagerTest, ChangeAndReturnKeepTheLastStateAndSetTheChangeBikeFlags) {
  Orvane::GameStateManager states;
  states.ChangeGameState(GAME_STATE::SelectEndless);
  states.ChangeGameState(GAME_STATE::ChangeBikeEndless);
  EXPECT_TRUE(states.isChangingBikeEndless);
  // Cleared by hand so that the last check can tell whether a return led back into the change-bike
  // state, which would set it again.
  states.isChangingBikeEndless = false;
  states.ChangeToLastState();
  EXPECT_EQ(states.curState, GAME_STATE::SelectEndless);
  // Returning does not swap the two states: lastState stays SelectEndless and does not become
  // ChangeBikeEndless, so the second return stays where it is.
  EXPECT_EQ(states.lastState, GAME_STATE::SelectEndless);
  states.ChangeToLastState();
  EXPECT_FALSE(states.isChangingBikeEndless);
}

}  // namespace
