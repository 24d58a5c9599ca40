/*
 * Checks that UiLayout turns a JSON description into a tree of game objects with working
 * components. The main description is one screen that uses most node types, built by BuildAge and
 * then examined for positions, wiring and animation. Other tests feed in small faulty descriptions
 * and look in a LogCapture for the message, build templates that are cloned, and read descriptions
 * from disk. A fault in a value stops the whole build and yields null, while an unknown key is
 * merely logged.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/UiLayout.h"

using engine::UiLayout;
using Json = nlohmann::json;

namespace uitest {
namespace {

// References between nodes are paths below the node that holds them: the toggle names its child
// "Check", the slider reaches "Fill Area/Fill" and the scroll view names "Row". Anchors from [0,
// 0] to [1, 1] with size [0, 0] stretch a node over its parent. The tests depend on these numbers,
// so a change here has to be carried into their expected values.
const char* kAgeScreen = R"({
  "name": "UISelectAge", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
  "canvasGroup": { "alpha": 0.5 },
  "image": { "color": "#00000080" },
  "children": [
    { "name": "TxtAge", "pos": [0, 100], "size": [300, 80],
      "text": { "text": "<color=#FFCC00>18</color>", "fontSize": 60, "alignment": "MiddleCenter", "color": "white" } },
    { "name": "BtnNext", "anchor": [1, 0.5], "pivot": [1, 0.5], "pos": [-40, 0], "size": [120, 120],
      "image": { "sprite": "btn_next" }, "button": {},
      "animator": { "entry": "Idle", "states": {
        "Idle": { "length": 1, "loop": true },
        "Pop": { "length": 0.5, "events": [[0.5, "Popped"]],
                 "tracks": [{ "property": "scale", "keys": [[0, 0.5], [0.5, 1]] }] } } } },
    { "name": "Sound", "pos": [0, -100], "size": [200, 60], "image": {},
      "toggle": { "isOn": false, "graphic": "Check" },
      "children": [{ "name": "Check", "size": [40, 40], "image": { "color": "#00FF00" } }] },
    { "name": "Volume", "pos": [0, -200], "size": [400, 30], "image": {},
      "slider": { "max": 10, "value": 4, "wholeNumbers": true, "fill": "Fill Area/Fill" },
      "children": [{ "name": "Fill Area", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
                     "children": [{ "name": "Fill", "size": [0, 0], "image": {} }] }] },
    { "name": "List", "pos": [0, -350], "size": [400, 100], "image": {}, "mask": true,
      "scrollRect": { "content": "Row", "vertical": false, "movement": "clamped" },
      "children": [{ "name": "Row", "anchor": [0, 0.5], "pivot": [0, 0.5], "size": [100, 100],
                     "layout": { "type": "horizontal", "spacing": 10 }, "fit": { "horizontal": true },
                     "children": [{ "name": "A", "size": [100, 100], "image": {} },
                                  { "name": "B", "size": [100, 100], "image": {} },
                                  { "name": "C", "size": [100, 100], "image": {} },
                                  { "name": "D", "size": [100, 100], "image": {} }] }] },
    { "name": "Hint", "active": false, "size": [100, 100],
      "tween": { "property": "scale", "to": 1.2, "duration": 0.5, "ease": "InOutSine", "loops": -1, "loopType": "yoyo" } }
  ]
})";

class UiLayoutTest : public UiTest {
 protected:
  // The last argument names the source in messages; no file of that name is read.
  GameObject* BuildAge() { return UiLayout::Build(Json::parse(kAgeScreen), root(), "age.json"); }
};

TEST_F(UiLayoutTest, BuildsTheTreeWithItsComponentsAndWiring) {
  GameObject* screen = BuildAge();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->childCount(), 6u);
  // Stretched with a size of 0, the screen takes the full size of the canvas.
  EXPECT_EQ(screen->GetComponent<engine::RectTransform>()->size(), (Vec2{1920, 1080}));
  EXPECT_FLOAT_EQ(screen->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);

  auto* age = screen->FindChild("TxtAge")->GetComponent<engine::Text>();
  EXPECT_EQ(age->PlainText(), "18");
  EXPECT_EQ(age->fontSize, 60);
  EXPECT_EQ(age->alignment, engine::TextAnchor::MiddleCenter);

  GameObject* next = screen->FindChild("BtnNext");
  // Anchor and pivot lie on the right edge, so the button ends 40 units inside it at 1880, and its
  // top is half its height above the middle: 540 + 60 = 600.
  EXPECT_EQ(next->GetComponent<engine::RectTransform>()->worldRect().max(), (Vec2{1920 - 40, 600}));
  EXPECT_EQ(next->GetComponent<engine::Image>()->sprite, "btn_next");
  int clicks = 0;
  next->GetComponent<engine::Button>()->onClick.Subscribe([&] { ++clicks; });
  // The path starts at the screen's own name, without the canvas.
  EXPECT_TRUE(engine::EventSystem::Current().Click("UISelectAge/BtnNext"));
  EXPECT_EQ(clicks, 1);

  auto* toggle = screen->FindChild("Sound")->GetComponent<engine::Toggle>();
  EXPECT_FALSE(toggle->isOn());
  // While the toggle is off its graphic is disabled, but the object stays active.
  EXPECT_FALSE(screen->FindChild("Sound/Check")->GetComponent<engine::Image>()->enabled());

  auto* slider = screen->FindChild("Volume")->GetComponent<engine::Slider>();
  EXPECT_EQ(slider->value(), 4);
  // The fill shows the value by its right anchor: 4 of 10 gives 0.4.
  EXPECT_NEAR(slider->fillRect->anchorMax().x, 0.4f, 1e-5f);

  auto* scroll = screen->FindChild("List")->GetComponent<engine::ScrollRect>();
  ASSERT_TRUE(scroll->content);
  // No frame has been stepped since the build, so the layout has to be run by hand before the
  // row's fitted width can be read.
  engine::Canvas::ForceUpdateCanvases();
  // Four items of 100 with three gaps of 10 between them make 430.
  EXPECT_NEAR(scroll->content->size().x, 430, 1e-3f);
  scroll->SetHorizontalNormalizedPosition(1);
  // The row is 30 units wider than the 400-unit view, so the far end is at 400 - 430 = -30.
  EXPECT_NEAR(scroll->content->anchoredPosition().x, -30, 1e-3f);

  EXPECT_FALSE(screen->FindChild("Hint")->activeSelf());
}

TEST_F(UiLayoutTest, AnimationsComeFromTheDescription) {
  GameObject* next = BuildAge()->FindChild("BtnNext");
  auto* animator = next->GetComponent<engine::Animator>();
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->Play("Pop");
  // Play applies the state's first key at once; no frame has passed yet.
  EXPECT_FLOAT_EQ(next->transform().localScale.x, 0.5f);

  GameObject* hint = next->parent()->FindChild("Hint");
  // The object was built inactive, and its tween runs once it is shown.
  hint->SetActive(true);
  eng.RunFor(0.5f, 0.025f);
  // After 0.5 s the yoyo is at its turning point. The easing is flat there, so being one step of
  // 0.025 s early or late still reads about 1.1988.
  EXPECT_NEAR(hint->transform().localScale.x, 1.2f, 0.01f);
  // With loops at -1 the tween goes on after its first leg.
  EXPECT_TRUE(hint->GetComponent<engine::TweenAnimation>()->isPlaying());
}

TEST_F(UiLayoutTest, AFaultyDescriptionBuildsNothingAndSaysWhere) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each message is matched as a part of the log, and most include the path of the faulty node,
  // such as S/B for the child B of S.
  const Case cases[] = {
      {R"({ "name": "S", "children": [{ "name": "B", "size": [1] }] })",
       "[UiLayout] bad.json: S/B: size should be [x, y]"},
      {R"({ "name": "S", "image": { "color": "#nothex" } })", "bad.json: S: color should be a colour"},
      {R"({ "name": "S", "toggle": { "graphic": "Missing" } })",
       "bad.json: S: no object \"Missing\" for the toggle graphic"},
      {R"({ "name": "S", "layout": { "type": "circle" } })", "unknown layout type \"circle\""},
      {R"({ "name": "S", "children": [{ "size": [1, 1] }] })", "a node needs a \"name\""},
      {R"({ "name": "S", "text": { "alignment": "Middle" } })", "unknown alignment \"Middle\""},
      {R"({ "name": "S", "tween": { "property": "scale" } })", "bad.json: S:"},
      {R"([1, 2])", "a node should be an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Created anew for each case, so a message from an earlier case cannot satisfy a later one.
    engine::LogCapture capture;
    size_t before = root()->childCount();
    EXPECT_EQ(UiLayout::Build(Json::parse(c.json), root(), "bad.json"), nullptr);
    EXPECT_TRUE(capture.Contains(c.message));
    // Nothing half-built may stay behind on the canvas, even when the fault lies in a child or in
    // the wiring.
    EXPECT_EQ(root()->childCount(), before);
  }
}

TEST_F(UiLayoutTest, AMisspeltKeyIsLoggedAndTheRestBuilt) {
  engine::LogCapture capture;
  GameObject* built = UiLayout::Build(Json::parse(R"({ "name": "S", "colour": "#FFF", "image": { "sprit": "x" } })"),
                                      root(), "typo.json");
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(capture.Contains("[UiLayout] typo.json: S: unknown key \"colour\""));
  // For a key inside a component's block the message adds the block's name after the node's path.
  EXPECT_TRUE(capture.Contains("[UiLayout] typo.json: S image: unknown key \"sprit\""));
}

TEST_F(UiLayoutTest, TemplatesCloneWithTheirWiringPointingIntoTheCopy) {
  // The template is built without a parent; only its clones are placed on the canvas.
  auto item = UiLayout::BuildTemplate(Json::parse(R"({ "name": "Item", "size": [80, 80], "image": {},
      "toggle": { "graphic": "Tick" }, "children": [{ "name": "Tick", "image": {} }] })"));
  ASSERT_NE(item, nullptr);
  GameObject* first = GameObject::Instantiate(*item, root());
  GameObject* second = GameObject::Instantiate(*item, root());
  // Each clone's toggle has to refer to the Tick in its own tree. A reference copied unchanged
  // would make every clone switch the template's Tick.
  EXPECT_EQ(first->GetComponent<engine::Toggle>()->graphic.Get(),
            first->FindChild("Tick")->GetComponent<engine::Image>());
  EXPECT_EQ(second->GetComponent<engine::Toggle>()->graphic.Get(),
            second->FindChild("Tick")->GetComponent<engine::Image>());
}

TEST_F(UiLayoutTest, ReadsLayoutFiles) {
  std::string path = testing::TempDir() + "ui_layout_test.json";
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before BuildFile opens it.
  std::ofstream(path) << kAgeScreen;
  EXPECT_NE(UiLayout::BuildFile(path, root()), nullptr);

  engine::LogCapture capture;
  // Opening the stream again empties the file, so just the broken text is left.
  std::ofstream(path) << "{ not json";
  EXPECT_EQ(UiLayout::BuildFile(path, root()), nullptr);
  // Unreadable content and a file that is not there both give null but log different messages.
  EXPECT_EQ(UiLayout::BuildFile(path + ".missing", root()), nullptr);
  EXPECT_TRUE(capture.Contains("is not valid JSON"));
  EXPECT_TRUE(capture.Contains("Cannot read"));
}

}  // namespace
}  // namespace uitest
