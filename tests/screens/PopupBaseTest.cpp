/*
 * Tests the show and hide cycle of a popup through a small subclass that writes its overridden
 * steps into a list. A screen is added and built first, then shown or hidden, and Settle lets the
 * animation finish before the end state is checked. Some tests add entries from events and
 * callbacks to the same list, so one comparison proves the order between all three. The others
 * cover requests made in mid-animation, slides and fades, frozen game time and taps.
 */
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using Orvane::MoveDirection;
using Orvane::PopupAnim;
using Orvane::PopupBase;

namespace {

// A screen that notes its steps.
class NotingScreen : public engine::ComponentOf<NotingScreen, PopupBase> {
 public:
  std::vector<std::string>* notes = nullptr;

 protected:
  void ShowStart() override { Note("ShowStart"); }
  void ShowCompleted() override { Note("ShowCompleted"); }
  void HideStart() override { Note("HideStart"); }

 private:
  // The list stays null for the screens of the fade and slide test, which looks at positions and
  // alpha instead.
  void Note(const char* step) {
    if (notes) notes->push_back(step);
  }
};

class PopupBaseTest : public ScreenFixture {
 protected:
  NotingScreen* MakeScreen() {
    NotingScreen* screen = AddScreen<NotingScreen>("Screen");
    screen->notes = &notes;
    Build();
    return screen;
  }

  std::vector<std::string> notes;
};

TEST_F(PopupBaseTest, ShowSlidesInFromItsEdgeAndRunsItsStepsInOrder) {
  NotingScreen* screen = MakeScreen();
  screen->onShowStart.Subscribe([&] { notes.push_back("onShowStart"); });
  screen->onShowCompleted.Subscribe([&] { notes.push_back("onShowCompleted"); });
  screen->Show([&](PopupBase*) { notes.push_back("actionOnShowStart"); },
               [&](PopupBase*) { notes.push_back("actionOnShowCompleted"); });

  // These hold before a frame has run: Show itself activates the object and places it at its start
  // edge.
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  EXPECT_TRUE(screen->animating);
  EXPECT_EQ(screen->rectTransform->anchoredPosition(), (engine::Vec2{0, -1080})) << "starts below the screen";

  eng.Step(kFrame);
  EXPECT_TRUE(screen->isShow);
  Settle();
  EXPECT_FALSE(screen->animating);
  EXPECT_EQ(screen->rectTransform->anchoredPosition(), (engine::Vec2{0, 0}));
  // In both phases the event comes first, then the override, then the callback passed to Show.
  EXPECT_EQ(notes, (std::vector<std::string>{"onShowStart", "ShowStart", "actionOnShowStart", "onShowCompleted",
                                             "ShowCompleted", "actionOnShowCompleted"}));
}

TEST_F(PopupBaseTest, AHideAskedDuringTheShowAnimationIsDropped) {
  NotingScreen* screen = MakeScreen();
  bool hidden = false;
  screen->Show();
  eng.Step(kFrame);
  screen->Hide([&] { hidden = true; });
  Settle();
  // The extra half second would reveal a hide that was merely queued behind the show.
  eng.RunFor(0.5f);
  EXPECT_TRUE(screen->isShow);
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  EXPECT_FALSE(hidden);
}

TEST_F(PopupBaseTest, AShowAskedWhileAnimatingIsDroppedWithItsCallbacks) {
  NotingScreen* screen = MakeScreen();
  int starts = 0;
  screen->Show([&](PopupBase*) { ++starts; });
  // The second callback would add 10, so a result of 1 tells a dropped request from a queued one
  // (11) or a replacing one (10).
  screen->Show([&](PopupBase*) { starts += 10; });
  Settle();
  EXPECT_EQ(starts, 1);
}

TEST_F(PopupBaseTest, TheStoredHideActionRunsOnceAtTheNextHideBeforeItsCallback) {
  NotingScreen* screen = MakeScreen();
  screen->onHideCompleted.Subscribe([&] { notes.push_back("onHideCompleted"); });
  // The third argument of Show is kept until the hide. The notes are cleared after the show so
  // that the list holds the hide steps alone.
  screen->Show({}, {}, [&] { notes.push_back("actionOnHideCompleted"); });
  Settle();
  notes.clear();

  screen->Hide([&] { notes.push_back("onCompleted"); });
  Settle();
  EXPECT_EQ(notes, (std::vector<std::string>{"HideStart", "actionOnHideCompleted", "onHideCompleted", "onCompleted"}));
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  EXPECT_FALSE(screen->isShow);
  EXPECT_EQ(screen->rectTransform->anchoredPosition(), (engine::Vec2{0, -1080}));

  // A second cycle without arguments shows that the stored action was used up: its entry is gone
  // from the list.
  screen->Show();
  Settle();
  notes.clear();
  screen->Hide();
  Settle();
  EXPECT_EQ(notes, (std::vector<std::string>{"HideStart", "onHideCompleted"}));
}

TEST_F(PopupBaseTest, AFadingScreenFadesInPlaceAndASlidingOneLeavesByItsEdge) {
  struct Case {
    const char* name;
    PopupAnim in;
    MoveDirection start, out;
    // Where the screen rests once hidden. The fading one stays at the centre although its
    // positionOut names the bottom edge.
    engine::Vec2 hiddenAt;
    bool fades;
  };
  const Case cases[] = {
      {"fade", PopupAnim::FadeIn, MoveDirection::ParentPosition, MoveDirection::BottomScreenEdge, {0, 0}, true},
      {"right", PopupAnim::SlideIn, MoveDirection::TopScreenEdge, MoveDirection::RightScreenEdge, {1920, 0}, false},
      {"left", PopupAnim::SlideIn, MoveDirection::LeftScreenEdge, MoveDirection::LeftScreenEdge, {-1920, 0}, false},
  };
  std::vector<NotingScreen*> screens;
  for (const Case& c : cases) {
    // The settings are applied by a callback that refers to an element of cases, an array that
    // outlives the build.
    screens.push_back(AddScreen<NotingScreen>(c.name, [&c](NotingScreen& screen) {
      screen.animationIn = c.in;
      screen.positionStart = c.start;
      screen.positionOut = c.out;
    }));
  }
  Build();
  for (size_t i = 0; i < screens.size(); ++i) {
    const Case& c = cases[i];
    NotingScreen* screen = screens[i];
    SCOPED_TRACE(c.name);
    screen->Show();
    eng.Step(kFrame);
    EXPECT_EQ(static_cast<bool>(screen->canvasGroup), c.fades);
    if (c.fades) {
      EXPECT_EQ(screen->rectTransform->anchoredPosition(), (engine::Vec2{0, 0})) << "fades where it stands";
    } else {
      EXPECT_NE(screen->rectTransform->anchoredPosition(), (engine::Vec2{0, 0})) << "slides in";
    }
    Settle();
    EXPECT_EQ(screen->rectTransform->anchoredPosition(), (engine::Vec2{0, 0}));
    screen->Hide();
    eng.Step(kFrame);
    if (c.fades) {
      EXPECT_LT(screen->canvasGroup->alpha, 1.0f);
    }
    Settle();
    EXPECT_EQ(screen->rectTransform->anchoredPosition(), c.hiddenAt);
    if (c.fades) {
      EXPECT_EQ(screen->canvasGroup->alpha, 0.0f);
    }
  }
}

TEST_F(PopupBaseTest, AnimationsRunOnRealTimeWhileTheGameIsFrozen) {
  NotingScreen* screen = MakeScreen();
  // At scale zero, scaled time gives an animation no progress, so reaching the centre proves that
  // it runs on real time.
  engine::Time::SetTimeScale(0);
  screen->Show();
  Settle();
  EXPECT_FALSE(screen->animating);
  EXPECT_EQ(screen->rectTransform->anchoredPosition(), (engine::Vec2{0, 0}));
}

TEST_F(PopupBaseTest, AButtonTakesNoTapWhileItsScreenAnimates) {
  NotingScreen* screen = MakeScreen();
  int clicks = 0;
  engine::Button* button = nullptr;
  {
    engine::BuildScope scope;
    engine::GameObject* object = engine::UiObject::Create("Close", screen->gameObject());
    object->AddComponent<engine::Image>();
    button = object->AddComponent<engine::Button>();
  }
  // The handler hides the screen itself, so the tap one frame later falls into the hide animation.
  button->onClick.Subscribe([&] {
    ++clicks;
    screen->Hide();
  });
  screen->Show();
  Settle();

  auto& events = engine::EventSystem::Current();
  EXPECT_TRUE(events.Click(button->gameObject()));
  eng.Step(kFrame);
  events.Click(button->gameObject());
  Settle();
  EXPECT_EQ(clicks, 1) << "the second tap came while the screen was hiding";
  EXPECT_FALSE(screen->gameObject()->activeSelf());
}

}  // namespace
