/*
 * Moves a simulated pointer over small scenes of boxes and checks what EventSystem makes of it:
 * what lies under a point, which object gets an event, and whether a press ends as a click or a
 * drag. Recorder components append lines such as "down:A" to one log, so the expectations test the
 * order of events as well as their number. Points are in canvas units from the centre of the
 * canvas, and a box with a null parent sits directly on the fixture's canvas. Scenes are built in
 * drawing order, so a later sibling covers an earlier one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using engine::EventSystem;
using engine::Image;
using Log = std::vector<std::string>;

namespace uitest {
namespace {

class EventSystemTest : public UiTest {
 protected:
  GameObject* Listening(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* object = Box(name, parent, pos, size);
    object->AddComponent<EventRecorder>(&log);
    return object;
  }
  // The log without enter and exit, which follow the pointer everywhere.
  Log Presses() const {
    // rfind with position 0 can match at the start alone, so this drops lines by prefix. Needed
    // with EventRecorder, whose enter and exit lines would otherwise mix into the press sequence.
    Log out;
    for (const std::string& line : log) {
      if (line.rfind("enter", 0) != 0 && line.rfind("exit", 0) != 0) out.push_back(line);
    }
    return out;
  }
  std::vector<std::string> TopNames(Vec2 canvasPoint) {
    std::vector<std::string> names;
    // Casts afresh on every call, so a change to the scene shows in the next result without a
    // frame in between.
    for (const auto& hit : EventSystem::Current().RaycastAll(Screen(canvasPoint)))
      names.push_back(hit.gameObject->name());
    return names;
  }

  // Recorders get its address, so events of several objects land here in the order they fire.
  // Clear it between gestures, or old lines stay in the next comparison.
  Log log;
};

TEST_F(EventSystemTest, AClickIsAReleaseOverThePressedObject) {
  Box("A", nullptr, {-200, 0}, {100, 100})->AddComponent<PressRecorder>(&log);
  Box("B", nullptr, {200, 0}, {100, 100})->AddComponent<PressRecorder>(&log);
  Tap({-200, 0});
  EXPECT_EQ(log, (Log{"down:A", "up:A", "click:A"}));

  log.clear();
  Press({-200, 0});
  // A spans x -250 to -150 and y -50 to 50, so this point is inside it.
  MoveTo({-240, 40});  // still over A; with nothing to drag a long move is no drag
  Release({-240, 40});
  EXPECT_EQ(log, (Log{"down:A", "up:A", "click:A"}));

  log.clear();
  Press({-200, 0});
  MoveTo({200, 0});
  Release({200, 0});  // released over B: A gets its up, nobody a click
  EXPECT_EQ(log, (Log{"down:A", "up:A"}));
}

TEST_F(EventSystemTest, ADragPastTheThresholdCancelsTheClick) {
  Listening("Panel", nullptr, {0, 0}, {400, 400});
  Press({0, 0});
  MoveTo({6, 0});  // below the 10 pixel threshold
  EXPECT_EQ(Presses(), (Log{"down:Panel"}));
  // 12 is past the threshold, so this one move logs both begin and drag. The move to 30 adds the
  // second drag. On release the panel gets up before end, and no click.
  MoveTo({12, 0});
  MoveTo({30, 0});
  MoveTo({30, 0});  // no movement: no drag event
  Release({30, 0});
  EXPECT_EQ(Presses(), (Log{"down:Panel", "begin:Panel", "drag:Panel", "drag:Panel", "up:Panel", "end:Panel"}));
}

// The pressed object and the dragged one differ here. Item gets its up as soon as List begins to
// drag, not at the release, so the button does not stay pressed while the list scrolls.
TEST_F(EventSystemTest, DraggingAListFromAButtonGivesTheButtonItsUpAtOnce) {
  GameObject* list = Box("List", nullptr, {0, 0}, {400, 400});
  list->AddComponent<EventRecorder>(&log);
  GameObject* item = Box("Item", list, {0, 0}, {100, 100});
  int clicks = 0;
  item->AddComponent<engine::Button>()->onClick.Subscribe([&] { ++clicks; });
  // Handles down and up but no drag events, so the drag passes Item by and reaches List. An
  // EventRecorder on Item would take the drag itself.
  struct DownUp : engine::ComponentOf<DownUp>, engine::IPointerDownHandler, engine::IPointerUpHandler {
    explicit DownUp(Log* l) : log(l) {}
    void OnPointerDown(engine::PointerEventData&) override { log->push_back("down:Item"); }
    void OnPointerUp(engine::PointerEventData&) override { log->push_back("up:Item"); }
    Log* log;
  };
  item->AddComponent<DownUp>(&log);

  Press({0, 0});
  // One move of 20 units logs begin:List, up:Item and drag:List, in that order. The release then
  // adds end:List alone, since Item already had its up.
  MoveTo({0, 20});
  Release({0, 20});
  EXPECT_EQ(Presses(), (Log{"down:Item", "begin:List", "up:Item", "drag:List", "end:List"}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerUpTheParentChain) {
  GameObject* button = Listening("Button", nullptr, {0, 0}, {200, 80});
  GameObject* label = Box("Label", button, {0, 0}, {180, 60}, false);
  label->AddComponent<engine::Text>();
  GameObject* icon = Box("Icon", label, {0, 0}, {20, 20});
  (void)icon;
  // The tap hits Icon, which has no handler, and neither has Label above it. The events climb two
  // levels to Button and carry its name.
  Tap({0, 0});
  EXPECT_EQ(Presses(), (Log{"down:Button", "up:Button", "click:Button"}));
}

// The order is the reverse of drawing: children lie over their parent, and a later sibling lies
// over the whole subtree of an earlier one. So Second comes before FirstChild, although FirstChild
// is nested deeper.
TEST_F(EventSystemTest, TheRaycastListsWhatIsUnderThePointTopmostFirst) {
  GameObject* back = Box("Back", nullptr, {0, 0}, {500, 500});
  GameObject* first = Box("First", back, {0, 0}, {100, 100});
  Box("FirstChild", first, {0, 0}, {50, 50});
  Box("Second", back, {0, 0}, {100, 100});
  EXPECT_EQ(TopNames({0, 0}), (std::vector<std::string>{"Second", "FirstChild", "First", "Back"}));

  struct Case {
    const char* change;
    // The cases share one scene, so undo must restore exactly what apply changed, or the next case
    // starts from the wrong tree. After the sibling case Second is child 0, which is why its undo
    // looks there and not at child 1.
    std::function<void()> apply, undo;
    std::vector<std::string> expected;
  };
  auto* secondImage = back->GetChild(1)->GetComponent<Image>();
  const Case cases[] = {
      {"inactive object",
       [&] { back->GetChild(1)->SetActive(false); },
       [&] { back->GetChild(1)->SetActive(true); },
       {"FirstChild", "First", "Back"}},
      {"not a raycast target",
       [&] { secondImage->raycastTarget = false; },
       [&] { secondImage->raycastTarget = true; },
       {"FirstChild", "First", "Back"}},
      {"disabled graphic",
       [&] { secondImage->SetEnabled(false); },
       [&] { secondImage->SetEnabled(true); },
       {"FirstChild", "First", "Back"}},
      {"moved to the first sibling",
       [&] { back->GetChild(1)->SetAsFirstSibling(); },
       [&] { back->GetChild(0)->SetAsLastSibling(); },
       {"FirstChild", "First", "Second", "Back"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    EXPECT_EQ(TopNames({0, 0}), c.expected);
    c.undo();
  }
  // Back reaches to x 250, so nothing lies under 300.
  EXPECT_TRUE(TopNames({300, 0}).empty());
}

TEST_F(EventSystemTest, ACanvasGroupThatLetsRaycastsThroughHidesItsSubtree) {
  GameObject* back = Box("Back", nullptr, {0, 0}, {500, 500});
  GameObject* popup = Box("Popup", nullptr, {0, 0}, {200, 200});
  Box("PopupButton", popup, {0, 0}, {50, 50});
  auto* group = popup->AddComponent<engine::CanvasGroup>();
  // Takes both Popup and PopupButton out of the raycast, so the hit goes through to Back.
  group->blocksRaycasts = false;
  EXPECT_EQ(TopNames({0, 0}), (std::vector<std::string>{"Back"}));
  // A group below that ignores its parents takes hits again.
  popup->GetChild(0)->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
  // Popup itself stays out: it is still under its own group, and the new one covers PopupButton
  // alone.
  EXPECT_EQ(TopNames({0, 0}), (std::vector<std::string>{"PopupButton", "Back"}));
  (void)back;
}

TEST_F(EventSystemTest, AMaskCutsOffHitsOutsideItsRectangle) {
  GameObject* viewport = Box("Viewport", nullptr, {0, 0}, {200, 200});
  viewport->AddComponent<engine::RectMask>();
  Box("Item", viewport, {150, 0}, {200, 100});
  // Viewport spans x -100 to 100 and Item 50 to 250. 60 lies in both; 160 lies in Item but beyond
  // the mask, so it hits nothing.
  EXPECT_EQ(TopNames({60, 0}), (std::vector<std::string>{"Item", "Viewport"}));
  EXPECT_TRUE(TopNames({160, 0}).empty());
}

TEST_F(EventSystemTest, TheTopCanvasIsHitFirst) {
  engine::Canvas* overlay = engine::Canvas::Create("Overlay");
  overlay->sortingOrder = 5;
  Box("Low", nullptr, {0, 0}, {100, 100});
  Box("High", overlay->gameObject(), {0, 0}, {100, 100});
  // One list holds the hits of both canvases, with those of the higher sortingOrder in front.
  EXPECT_EQ(TopNames({0, 0}), (std::vector<std::string>{"High", "Low"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerToTheSharedParent) {
  GameObject* panel = Listening("Panel", nullptr, {0, 0}, {400, 200});
  Listening("Left", panel, {-100, 0}, {100, 100});
  Listening("Right", panel, {100, 0}, {100, 100});
  MoveTo({-100, 0});
  EXPECT_EQ(log, (Log{"enter:Left", "enter:Panel"}));
  log.clear();
  MoveTo({100, 0});
  // Left and Right share Panel, so the pointer never leaves it and Panel logs nothing. Enter and
  // exit both run from the inner object outwards, up to that shared parent.
  EXPECT_EQ(log, (Log{"exit:Left", "enter:Right"}));
  log.clear();
  MoveTo({500, 0});
  EXPECT_EQ(log, (Log{"exit:Right", "exit:Panel"}));
}

// A screen that is animating.
class Animating : public engine::ComponentOf<Animating>, public engine::IPointerInputBlocker {
 public:
  // Reads the flag at the time of the call, so a test can switch blocking on between a press and
  // its release.
  bool BlocksPointerInput() const override { return animating; }
  bool animating = true;
};

TEST_F(EventSystemTest, AScreenThatBlocksInputSwallowsTapsWithoutActing) {
  GameObject* menu = Box("Menu", nullptr, {0, 0}, {800, 800});
  int menuClicks = 0;
  menu->AddComponent<engine::Button>()->onClick.Subscribe([&] { ++menuClicks; });
  GameObject* screen = Box("Screen", nullptr, {0, 0}, {400, 400});
  auto* animating = screen->AddComponent<Animating>();
  int clicks = 0;
  Box("Close", screen, {0, 0}, {100, 100})->AddComponent<engine::Button>()->onClick.Subscribe([&] { ++clicks; });

  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  // Menu lies under Screen at the same point. A blocked tap must not fall through to it.
  EXPECT_EQ(menuClicks, 0);
  animating->animating = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);

  // Pressed before the animation began, released during it: no click.
  Press({0, 0});
  // Blocking counts at the release too, not just at the press, so the count stays at 1.
  animating->animating = true;
  Release({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ClickingAnObjectByPathTapsItsCentre) {
  GameObject* popup = Box("Popup", nullptr, {300, 200}, {300, 300});
  GameObject* ok = Box("Ok", popup, {50, -50}, {80, 40});
  int clicks = 0;
  ok->AddComponent<engine::Button>()->onClick.Subscribe([&] { ++clicks; });

  // The path works with or without the canvas name in front. Both calls tap Ok's centre, at 300 +
  // 50, 200 - 50.
  EXPECT_TRUE(EventSystem::Current().Click("Canvas/Popup/Ok"));
  EXPECT_TRUE(EventSystem::Current().Click("Popup/Ok"));
  EXPECT_EQ(clicks, 2);

  engine::LogCapture capture;
  EXPECT_FALSE(EventSystem::Current().Click("Popup/Missing"));
  EXPECT_TRUE(capture.Contains("[EventSystem] Cannot click Popup/Missing"));
  // Covered by a later sibling: the tap lands on the cover, as a finger would.
  Box("Cover", nullptr, {300, 200}, {400, 400});
  // Cover spans x 100 to 500 and y 0 to 400, so it hides Ok's centre at (350, 150). Click reports
  // false because the tap landed elsewhere, and Ok's counter stays at 2.
  EXPECT_FALSE(EventSystem::Current().Click(ok));
  EXPECT_TRUE(capture.Contains("landed on Canvas/Cover"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AHandlerMayDestroyWhatItWasClickedOn) {
  GameObject* popup = Box("Popup", nullptr, {0, 0}, {300, 300});
  // Destroys the object while its own click is being delivered, with a second handler on the same
  // object.
  popup->AddComponent<engine::Button>()->onClick.Subscribe([popup] { GameObject::Destroy(popup); });
  popup->AddComponent<EventRecorder>(&log);
  Tap({0, 0});
  eng.Step(kFrame);
  EXPECT_TRUE(TopNames({0, 0}).empty());
  // Has no expectation of its own: it must simply run through with the former target gone.
  Tap({0, 0});
}

}  // namespace
}  // namespace uitest
