/*
 * Runs small UI widgets in an engine with simulated pointer moves, key presses and timed frames,
 * then reads back the state they leave on scroll views, texts, images and scales. The first three
 * tests share a scroll list that is built anew for each of them; the rest start from the plain UI
 * fixture and build their own boxes. The drag flag, the completion event and the device version
 * outlive a single widget, so they are reset, unsubscribed or set again here.
 */
#include <gtest/gtest.h>

#include "core/ui/CanvasScale.h"
#include "core/ui/Helpers.h"
#include "core/ui/HideUI.h"
#include "core/ui/ScoreText.h"
#include "core/ui/ScrollViewFocus.h"
#include "core/ui/TouchBlocker.h"
#include "core/ui/UiHoverHandler.h"
#include "core/ui/VersionInfo.h"
#include "engine/core/Device.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UiFixture.h"

using engine::RectTransform;
using engine::ScrollRect;
using uitest::GameObject;

namespace {

// A 400 x 200 viewport over a 1200 x 200 row, scrolling sideways, with a drag flag on it.
class ScrollListTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    // The flag is static, so a value left by an earlier test would carry over into this one.
    Orvane::TouchBlocker::IsScrolling = false;
    GameObject* view = Box("List", nullptr, {0, 0}, {400, 200});
    content = Box("Content", view, {0, 0}, {1200, 200})->GetComponent<RectTransform>();
    // Anchor and pivot both sit at the left middle, so x 0 lines up the left edges and the content
    // can travel 1200 - 400 = 800 units to the left.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    scroll->inertia = false;
    view->AddComponent<Orvane::TouchBlocker>();
  }

  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollListTest, TheDragFlagHoldsForAFifthOfASecondAfterTheDragEnds) {
  Press({0, 0});
  MoveTo({-20, 0});
  MoveTo({-100, 0});
  EXPECT_TRUE(Orvane::TouchBlocker::IsScrolling);
  Release({-100, 0});
  // The two waits bracket the limit: 0.15 s after the release the flag still holds, 0.25 s after
  // it the flag is down.
  eng.RunFor(0.15f);
  EXPECT_TRUE(Orvane::TouchBlocker::IsScrolling);
  eng.RunFor(0.1f);
  EXPECT_FALSE(Orvane::TouchBlocker::IsScrolling);
}

TEST_F(ScrollListTest, FocusCentresAPointOfTheContentAndGlidesThereOnRealTime) {
  struct Case {
    float pointX, want;
  };
  // Centring puts the point 200 units into the viewport, out of 800 units of travel: (600 - 200) /
  // 800 = 0.5 and (800 - 200) / 800 = 0.75. Point 100 would give a negative position and is
  // clamped to 0; point 1000 lands exactly on 1.
  for (Case c : {Case{600, 0.5f}, Case{100, 0.0f}, Case{1000, 1.0f}, Case{800, 0.75f}}) {
    EXPECT_NEAR(Orvane::ScrollViewFocus::CalculateFocusedScrollPosition(*scroll, {c.pointX, 100}).x, c.want, 1e-4f)
        << c.pointX;
  }
  GameObject* item = Box("Item", content->gameObject(), {0, 0}, {100, 100});
  auto* itemRect = item->GetComponent<RectTransform>();
  itemRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  // Placed at the same x as the last point above, so the overload taking a rect must give the same
  // 0.75.
  itemRect->SetAnchoredPosition({800, 0});
  EXPECT_NEAR(Orvane::ScrollViewFocus::CalculateFocusedScrollPosition(*scroll, *itemRect).x, 0.75f, 1e-4f);

  // With scaled time stopped, the glide can only advance if it counts real time.
  engine::Time::SetTimeScale(0);
  eng.routines().Start(Orvane::ScrollViewFocus::FocusOnItemCoroutine(scroll, item, 2));
  eng.RunFor(0.25f);
  float halfway = scroll->horizontalNormalizedPosition();
  // More than half of the way from 0 to 0.75 must be covered after a quarter of a second, without
  // having arrived.
  EXPECT_GT(halfway, 0.4f);
  EXPECT_LT(halfway, 0.75f);
  eng.RunFor(0.5f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.75f, 1e-4f);
}

TEST_F(ScrollListTest, BringingAChildIntoViewAtOnceMovesTheContentAndKeepsTheScrollInRange) {
  GameObject* item = Box("Item", content->gameObject(), {0, 0}, {100, 100});
  item->transform().localPosition = {300, 0, 0};
  auto* viewport = scroll->GetComponent<RectTransform>();
  // No frame runs between this call and the checks, so the content has to move within the call
  // itself. A child at local x 300 puts the content at -300.
  Orvane::Helpers::BringChildIntoView(*item->GetComponent<RectTransform>(), *content, *viewport, *scroll, true, 0.3f);
  EXPECT_EQ(content->transform().localPosition.x, -300.0f);
  EXPECT_GE(scroll->horizontalNormalizedPosition(), 0.0f);
  EXPECT_LE(scroll->horizontalNormalizedPosition(), 1.0f);
}

using WidgetTest = uitest::UiTest;

TEST_F(WidgetTest, OnScreensNarrowerThanWideTheCanvasMatchesTheWidth) {
  struct Case {
    engine::Vec2 screen;
    float match;
  };
  // 1920 x 1080 is about 1.78 wide to high and keeps the match at 1; 2048 x 1536 is about 1.33 and
  // has to switch it to 0.
  for (Case c : {Case{{1920, 1080}, 1}, Case{{2048, 1536}, 0}}) {
    eng.input().SetScreenSize(c.screen);
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    // Set back to 1 in each pass, so the 0 of the second case can only come from the component
    // added below.
    scaler->matchWidthOrHeight = 1;
    canvas->gameObject()->AddComponent<Orvane::CanvasScale>();
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.screen.x;
  }
}

TEST_F(WidgetTest, HideUISwitchesTheImagesAndTextsOffAndOnWithP) {
  GameObject* panel = Box("Panel", nullptr, {0, 0}, {300, 300});
  auto* hide = panel->AddComponent<Orvane::HideUI>();
  auto* label = Box("Label", panel, {0, 0}, {100, 50}, false)->AddComponent<engine::Text>();
  auto* image = panel->GetComponent<engine::Image>();
  // Press and release get a frame each, so the second call is seen as a new press and not as a key
  // still held.
  auto pressP = [&] {
    eng.input().PressKey("P");
    eng.Step(kFrame);
    eng.input().ReleaseKey("P");
    eng.Step(kFrame);
  };
  pressP();
  EXPECT_FALSE(image->enabled());
  EXPECT_FALSE(label->enabled());
  EXPECT_FALSE(hide->currentState);
  pressP();
  EXPECT_TRUE(image->enabled());
  EXPECT_TRUE(label->enabled());
  EXPECT_TRUE(hide->objs.empty());
}

TEST_F(WidgetTest, AHoveredButtonGrowsAndShrinksBack) {
  GameObject* button = Box("Button", nullptr, {0, 0}, {200, 100});
  auto* hover = button->AddComponent<Orvane::UiHoverHandler>();
  hover->button = button;
  hover->hoverScale = 1.2f;
  hover->NonHoverScale = 1;
  // The origin lies on the button; (600, 400) below is well outside its 200 x 100 box. Either
  // scaling has to finish within 0.6 s.
  MoveTo({0, 0});
  eng.RunFor(0.6f);
  EXPECT_NEAR(button->transform().localScale.x, 1.2f, 1e-4f);
  MoveTo({600, 400});
  eng.RunFor(0.6f);
  EXPECT_NEAR(button->transform().localScale.x, 1.0f, 1e-4f);
}

TEST_F(WidgetTest, ScoreTextCountsToItsTargetWithSeparatorsAndSaysWhenDone) {
  GameObject* counter = Box("Counter", nullptr, {0, 0}, {300, 80}, false);
  auto* text = counter->AddComponent<engine::Text>();
  auto* score = counter->AddComponent<Orvane::ScoreText>();
  score->txtValue = text;
  score->Icon = Box("Icon", counter, {-200, 0}, {60, 60});
  int completions = 0;
  // The event is static and the handler refers to a local counter, so it must be unsubscribed
  // before the test returns.
  auto id = Orvane::ScoreText::OnEmitComplete.Subscribe([&] { ++completions; });

  score->SetValue(12345);
  EXPECT_EQ(text->text, "12,345");
  eng.routines().Start(score->StartAnim(1234567, false), score);
  // Half a second in, the count is still running; after a full second it must have ended, with the
  // icon back at exactly 1 and a single completion.
  eng.RunFor(0.5f);
  EXPECT_GT(score->Icon->transform().localScale.x, 1.0f) << "the icon pulses while counting";
  eng.RunFor(0.5f);
  EXPECT_EQ(text->text, "1,234,567");
  EXPECT_EQ(score->Icon->transform().localScale.x, 1.0f);
  EXPECT_EQ(completions, 1);
  Orvane::ScoreText::OnEmitComplete.Unsubscribe(id);
}

TEST_F(WidgetTest, VersionInfoShowsTheAppAndDataVersions) {
  engine::Device::Current().SetAppVersion("2.4.1");
  GameObject* label = Box("Version", nullptr, {0, 0}, {300, 80}, false);
  auto* text = label->AddComponent<engine::Text>();
  auto* info = label->AddComponent<Orvane::VersionInfo>();
  info->bundleVersion = 7;
  info->UpdateVersionInfo();
  EXPECT_EQ(text->text, "VERSION 2.4.1 [7]");
  // The device is shared by the whole process, so later tests must not find 2.4.1 there.
  engine::Device::Current().SetAppVersion("1.0.0");
}

}  // namespace
