/*
 * Checks how nested canvas groups combine, then works buttons, toggles, sliders, drop-downs and
 * input fields with simulated taps, drags and typing. Pointer positions count from the centre of
 * the canvas with y upwards, as the boxes do, so a control placed at 0, 0 is hit by a tap at 0, 0.
 * Tests compare a control's value with the list of changes its listeners saw; setters named
 * WithoutNotify alter the first and leave the second alone.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using engine::CanvasGroup;
using engine::RectTransform;

namespace uitest {
namespace {

class ControlsTest : public UiTest {};

TEST(CanvasGroupTest, NestedGroupsMultiplyAlphaAndAndTheirFlags) {
  engine::Engine eng;
  GameObject* outer = GameObject::Create("Outer");
  GameObject* middle = GameObject::Create("Middle", outer);
  GameObject* inner = GameObject::Create("Inner", middle);
  auto* a = outer->AddComponent<CanvasGroup>();
  auto* b = middle->AddComponent<CanvasGroup>();
  auto* c = inner->AddComponent<CanvasGroup>();
  a->alpha = 0.5f;
  b->alpha = 0.5f;
  b->interactable = false;
  c->blocksRaycasts = true;
  // 0.5 * 0.5 gives 0.25, and one group that is not interactable is enough to switch off
  // everything below it.
  CanvasGroup::State state = CanvasGroup::StateAt(inner);
  EXPECT_FLOAT_EQ(state.alpha, 0.25f);
  EXPECT_FALSE(state.interactable);
  EXPECT_TRUE(state.blocksRaycasts);

  // Cuts inner off from both groups above it: alpha is its own 0.8, and middle's interactable flag
  // no longer counts.
  c->ignoreParentGroups = true;
  c->alpha = 0.8f;
  state = CanvasGroup::StateAt(inner);
  EXPECT_FLOAT_EQ(state.alpha, 0.8f);
  EXPECT_TRUE(state.interactable);

  // A disabled group drops out of the chain, which leaves 0.5 * 0.8 = 0.4 and no group that
  // forbids interaction.
  b->SetEnabled(false);
  c->ignoreParentGroups = false;
  EXPECT_FLOAT_EQ(CanvasGroup::StateAt(inner).alpha, 0.4f);
  EXPECT_TRUE(CanvasGroup::StateAt(inner).interactable);
  a->alpha = 3;  // out of range reads as 1
  EXPECT_FLOAT_EQ(CanvasGroup::StateAt(middle).alpha, 1.0f);
}

TEST_F(ControlsTest, ButtonsActOnlyWhileInteractableAndTheirGroupsAllowIt) {
  GameObject* panel = Box("Panel", nullptr, {0, 0}, {400, 400});
  auto* button = Box("Button", panel, {0, 0}, {100, 50})->AddComponent<engine::Button>();
  int clicks = 0;
  auto id = button->onClick.Subscribe([&] { ++clicks; });
  Tap({0, 0});
  button->interactable = false;
  Tap({0, 0});
  button->interactable = true;
  panel->AddComponent<CanvasGroup>()->interactable = false;
  Tap({0, 0});
  // Three taps make one click: the button itself refused the second, and the panel's group refused
  // the third.
  EXPECT_EQ(clicks, 1);

  panel->GetComponent<CanvasGroup>()->interactable = true;
  button->onClick.Unsubscribe(id);
  // Adding 10 tells this listener from the first: 1 + 10 = 11, while 12 would mean the old one was
  // still subscribed.
  button->onClick.Subscribe([&] { clicks += 10; });
  Tap({0, 0});
  EXPECT_EQ(clicks, 11);
  button->onClick.Clear();
  Tap({0, 0});
  EXPECT_EQ(clicks, 11);
}

TEST_F(ControlsTest, AClonedButtonStartsWithoutListeners) {
  auto* button = Box("Button", nullptr, {0, 0}, {100, 50})->AddComponent<engine::Button>();
  button->onClick.Subscribe([] {});
  GameObject* copy = GameObject::Instantiate(*button->gameObject(), root());
  // The component is copied but its listeners are not, so a click on the copy cannot run handlers
  // meant for the original.
  EXPECT_TRUE(copy->GetComponent<engine::Button>()->onClick.Empty());
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndCanBeSetQuietly) {
  GameObject* object = Box("Toggle", nullptr, {0, 0}, {60, 60});
  auto* check = Box("Check", object, {0, 0}, {40, 40})->GetComponent<engine::Image>();
  auto* toggle = object->AddComponent<engine::Toggle>();
  toggle->graphic = check;
  std::vector<bool> changes;
  toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });

  // A toggle starts on, so the first tap turns it off and hides its graphic.
  Tap({0, 0});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check->enabled());
  toggle->SetIsOn(true);  // no change, no event
  toggle->SetIsOn(false);
  // The two entries come from the tap and the last SetIsOn. Setting the value it already had, or
  // setting it quietly, adds none.
  EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

class SliderTest : public UiTest {
 protected:
  // A 200-unit track from x -100 to 100 with a stretched fill area and a handle.
  void SetUp() override {
    GameObject* object = Box("Slider", nullptr, {0, 0}, {200, 20});
    GameObject* fillArea = Box("Fill Area", object, {0, 0}, {0, 0}, false);
    // Stretches the area over the whole slider, so the anchors of fill and handle read directly as
    // fractions of the track.
    fillArea->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    fill = Box("Fill", fillArea, {0, 0}, {0, 0})->GetComponent<RectTransform>();
    handle = Box("Handle", fillArea, {0, 0}, {10, 0})->GetComponent<RectTransform>();
    slider = object->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.Subscribe([this](float v) { changes.push_back(v); });
  }
  engine::Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, ValuesAreClampedRoundedAndShown) {
  slider->SetMaxValue(10);
  slider->SetValue(12);
  EXPECT_EQ(slider->value(), 10);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.6f);
  EXPECT_EQ(slider->value(), 4);
  // 3.6 rounds to 4, and 4 of 10 puts both the fill's edge and the handle at 0.4.
  EXPECT_NEAR(fill->anchorMax().x, 0.4f, 1e-5f);
  EXPECT_NEAR(handle->anchorMin().x, 0.4f, 1e-5f);
  slider->SetValueWithoutNotify(-5);
  EXPECT_EQ(slider->value(), 0);
  // The quiet call already clamped -5 to 0, so this changes nothing and raises no event.
  slider->SetValue(0);
  EXPECT_EQ(changes, (std::vector<float>{10, 4}));

  slider->direction = engine::Slider::Direction::RightToLeft;
  slider->SetValue(3);
  // From right to left the fill grows from the right edge: 3 of 10 covers 0.7 to 1.
  EXPECT_NEAR(fill->anchorMin().x, 0.7f, 1e-5f);
  EXPECT_NEAR(fill->anchorMax().x, 1.0f, 1e-5f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueUnderThePointer) {
  Press({50, 0});
  // The track starts at -100 and is 200 long, so x = 50 gives 150 / 200 = 0.75.
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
  MoveTo({-50, 0});
  // A drag goes on outside the slider's box, and a position past the end clamps to 0.
  MoveTo({-300, 0});
  Release({-300, 0});
  EXPECT_EQ(slider->value(), 0);
  // The entry after the press belongs to the move to -50: 50 / 200 = 0.25.
  EXPECT_NEAR(changes.at(1), 0.25f, 1e-3f);

  slider->interactable = false;
  Tap({90, 0});
  EXPECT_EQ(slider->value(), 0);
}

TEST_F(ControlsTest, ADropdownListsItsOptionsAndTakesTheOneChosen) {
  GameObject* object = Box("Quality", nullptr, {0, 200}, {300, 60});
  auto* caption = Box("Caption", object, {0, 0}, {300, 60}, false)->AddComponent<engine::Text>();
  auto* dropdown = object->AddComponent<engine::Dropdown>();
  dropdown->captionText = caption;
  dropdown->AddOptions({"Low", "Medium", "High"});
  std::vector<int> changes;
  dropdown->onValueChanged.Subscribe([&](int v) { changes.push_back(v); });
  EXPECT_EQ(caption->text, "Low");

  Tap({0, 200});
  ASSERT_TRUE(dropdown->isExpanded());
  auto items = dropdown->ListItems();
  ASSERT_EQ(items.size(), 3u);
  // The list opens just below the drop-down, one row per option.
  auto row = items[2]->GetComponent<RectTransform>()->worldRect();
  // The box is centred 200 above the canvas middle at 540, and its lower edge is 30 below that.
  // The third row's top lies two rows of 60 further down.
  EXPECT_NEAR(row.y + row.height, 540 + 200 - 30 - 120, 1e-3f);
  EXPECT_TRUE(engine::EventSystem::Current().Click(items[2]));
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text, "High");

  // A tap beside the open list closes it and changes nothing.
  Tap({0, 200});
  Tap({700, -400});
  EXPECT_FALSE(dropdown->isExpanded());
  dropdown->SetValueWithoutNotify(0);
  // 7 is past the last option and clamps to 2. The quiet reset to 0 makes this a real change,
  // hence the second 2 in the list.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2, 2}));
}

TEST_F(ControlsTest, AnInputFieldTakesTypingWhileFocused) {
  GameObject* object = Box("Name", nullptr, {0, 0}, {400, 60});
  auto* label = Box("Text", object, {0, 0}, {400, 60}, false)->AddComponent<engine::Text>();
  auto* hint = Box("Placeholder", object, {0, 0}, {400, 60}, false)->AddComponent<engine::Text>();
  auto* field = object->AddComponent<engine::InputField>();
  field->textComponent = label;
  field->placeholder = hint;
  field->characterLimit = 5;
  std::vector<std::string> ended;
  field->onEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });
  auto& events = engine::EventSystem::Current();

  events.TypeText("ignored");
  // Typed text is handed out during the next frame, so each TypeText needs a step before its
  // effect can be checked.
  eng.Step(kFrame);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(hint->enabled());

  Tap({0, 0});
  EXPECT_TRUE(field->isFocused());
  events.TypeText("<b>Zoë");
  eng.Step(kFrame);
  EXPECT_EQ(field->text(), "<b>Zo");  // five characters
  // The field is already full, so this character is refused, and Backspace then removes the o
  // before it.
  events.TypeText("ë");
  eng.Step(kFrame);
  // The key has to be down during a step to be noticed, so it is released only after one.
  eng.input().PressKey("Backspace");
  eng.Step(kFrame);
  eng.input().ReleaseKey("Backspace");
  EXPECT_EQ(field->text(), "<b>Z");
  // A tag typed by the user must show as plain characters and not be taken as formatting.
  EXPECT_EQ(label->PlainText(), "<b>Z");
  EXPECT_FALSE(hint->enabled());

  Tap({600, 0});  // a press elsewhere ends the edit
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"<b>Z"}));
}

}  // namespace
}  // namespace uitest
