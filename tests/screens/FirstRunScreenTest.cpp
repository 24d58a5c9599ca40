/*
 * Tests the age and language screens on small widget trees put together by hand, with only the
 * parts the screens need. A test adds its screen, calls Build, then shows the screen and acts on
 * it. Leaving either screen must store the player's choice and ask for level one, which is read
 * from the race scene chosen on the route. Waiting times come from the record's remote settings
 * and pass in engine time, so the tests shorten them and step the engine.
 */
#include "StartUpFixture.h"
#include "screens/UILanguage.h"
#include "screens/UISelectAge.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Orvane::UILanguage;
using Orvane::UISelectAge;

namespace {

// The x offset sets buttons side by side; the age screen uses -300, 0 and 300 so that its three
// buttons do not share one spot.
engine::GameObject* MakeButton(const std::string& name, engine::GameObject* parent, float x) {
  engine::GameObject* object = engine::UiObject::Create(name, parent);
  object->GetComponent<engine::RectTransform>()->SetAnchoredPosition({x, 0});
  object->AddComponent<engine::Image>();
  object->AddComponent<engine::Button>();
  return object;
}

engine::Text* MakeText(const std::string& name, engine::GameObject* parent) {
  auto* text = engine::UiObject::Create(name, parent)->AddComponent<engine::Text>();
  // Texts are kept out of hit testing. The age text and the confirm button both sit at the centre,
  // where the text could otherwise take the click.
  text->raycastTarget = false;
  return text;
}

class FirstRunScreenTest : public StartUpFixture {
 protected:
  UISelectAge* MakeAgeScreen(bool forceAutoClose) {
    return AddScreen<UISelectAge>("UISelectAge", [forceAutoClose](UISelectAge& screen) {
      engine::GameObject* root = screen.gameObject();
      screen.btnPre = MakeButton("BtnPre", root, -300)->GetComponent<engine::Button>();
      screen.btnNext = MakeButton("BtnNext", root, 300)->GetComponent<engine::Button>();
      screen.btnDone = MakeButton("BtnDone", root, 0);
      screen.txtAge = MakeText("TxtAge", root);
      // The countdown text gets a parent of its own because the whole AutoClose object is switched
      // off when the countdown stops; the countdown test reads that parent's state.
      screen.txtAutoClose = MakeText("TxtAutoClose", engine::UiObject::Create("AutoClose", root));
      screen.ForceAutoClose = forceAutoClose;
    });
  }

  void ShowAndSettle(Orvane::PopupBase* screen) {
    screen->Show();
    Settle();
  }

  bool Click(engine::GameObject* object) { return engine::EventSystem::Current().Click(object); }

  // Level 1 of the current campaign was asked for: its race scene is chosen.
  bool LevelOneStarted() const { return route->RaceScene == "desert_night"; }
};

// From 18, five steps back give 13, and three more clicks stop at 12, shown as "<13". From there
// 23 steps forward give 35, and three more stop at 36, shown as ">35". The surplus clicks at each
// end must change nothing.
TEST_F(FirstRunScreenTest, TheAgeStepsOnePastEachEndAndThenItsButtonStops) {
  UISelectAge* age = MakeAgeScreen(false);
  Build();
  ShowAndSettle(age);
  EXPECT_EQ(age->txtAge->text, "18");

  struct Case {
    engine::Button* button;
    int clicks;
    std::string shown;
    int age;
  };
  for (const Case& c : {Case{age->btnPre.Get(), 5, "13", 13}, Case{age->btnPre.Get(), 3, "<13", 12},
                        Case{age->btnNext.Get(), 23, "35", 35}, Case{age->btnNext.Get(), 3, ">35", 36}}) {
    for (int i = 0; i < c.clicks; ++i) {
      Click(c.button->gameObject());
      eng.Step(kFrame);
    }
    EXPECT_EQ(age->txtAge->text, c.shown);
    EXPECT_EQ(age->currentAge, c.age);
  }
  EXPECT_FALSE(age->btnNext->interactable);
  EXPECT_TRUE(age->btnPre->interactable);
}

TEST_F(FirstRunScreenTest, ConfirmingTheAgeSavesItAndStartsLevelOne) {
  // Set before the screen is shown. With a delay of 0.5 seconds the button must still be hidden
  // 0.4 seconds after the first choice and be there at 0.6.
  player().remoteConfig.TimeShowCloseAge = 0.5f;
  UISelectAge* age = MakeAgeScreen(false);
  Build();
  ShowAndSettle(age);
  EXPECT_FALSE(age->btnDone->activeSelf());
  // This is the first choice, which starts the delay; it also moves the age from 18 to the 19
  // expected in the record.
  Click(age->btnNext->gameObject());
  eng.RunFor(0.4f);
  EXPECT_FALSE(age->btnDone->activeSelf()) << "the confirm button waits a while after the first choice";
  eng.RunFor(0.2f);
  ASSERT_TRUE(age->btnDone->activeSelf());

  Click(age->btnDone.Get());
  EXPECT_TRUE(player().chooseAge);
  EXPECT_EQ(player().age, 19);
  EXPECT_TRUE(ads->gameLoaded);
  EXPECT_TRUE(LevelOneStarted());
}

// With a 2-second countdown, showing the screen uses up part of it, so about 1 second is left on
// the text. The forced case chooses 0.8 seconds after that, which restarts the 2 seconds: the
// close is due at 2.8 and checked at 2.9. The case that never closes is watched for another 4
// seconds, twice the full countdown.
TEST_F(FirstRunScreenTest, TheCountdownClosesIntoLevelOneUnlessAChoiceStopsIt) {
  struct Case {
    const char* name;
    bool choose;
    bool forceAutoClose;
    float closesBy;  // seconds after the show; 0: never
  };
  for (const Case& c : {Case{"no choice", false, false, 2.1f}, Case{"a choice stops it", true, false, 0},
                        Case{"forced: a choice restarts it", true, true, 3.1f}}) {
    SCOPED_TRACE(c.name);
    // The route outlives each case. Without this reset the scene chosen by the case before would
    // make LevelOneStarted true from the start.
    route->StopAllRoutines();
    route->coroutineRuning = false;
    route->RaceScene.clear();
    player().remoteConfig.TimeAutoCloseAge = 2;
    UISelectAge* age = MakeAgeScreen(c.forceAutoClose);
    // The scene is built in the first case only; later cases add their screen to the scene that is
    // already there.
    if (!ui) Build();
    ShowAndSettle(age);
    EXPECT_EQ(age->txtAutoClose->text, "Auto close and show later in 1s");
    eng.RunFor(0.8f);
    if (c.choose) age->SetAge(1);
    eng.RunFor(c.closesBy > 0 ? c.closesBy - 1.0f : 4.0f);
    EXPECT_EQ(LevelOneStarted(), c.closesBy > 0);
    // The countdown line disappears only when a choice was made and closing is not forced.
    EXPECT_EQ(age->txtAutoClose->gameObject()->parent()->activeSelf(), !c.choose || c.forceAutoClose);
    // Switched off so that this case's screen does not stay open during the next one.
    age->gameObject()->SetActive(false);
  }
}

TEST_F(FirstRunScreenTest, TheLanguageScreenMakesAButtonPerLanguageAndTicksTheChosenOne) {
  UILanguage* language = AddScreen<UILanguage>("UILanguage", [](UILanguage& screen) {
    engine::GameObject* root = screen.gameObject();
    screen.Languages = engine::UiObject::Create("Languages", root);
    // The order of the template's children matters: the flag is child 0 and the name child 1, and
    // the checks below find them by those positions.
    engine::GameObject* button = MakeButton("ButtonTemplate", root, 0);
    engine::UiObject::Create("Flag", button)->AddComponent<engine::Image>();
    MakeText("Name", button);
    // The template itself stays hidden; the buttons to be checked are the ones found under
    // Languages.
    button->SetActive(false);
    screen.buttonTemplate = button;
    screen.btnDone = MakeButton("BtnDone", root, 500);
    for (auto [id, name] : {std::pair{1, "English"}, std::pair{2, "Deutsch"}}) {
      Orvane::CustomModel item;
      item.ID = id;
      item.Name = name;
      item.Thumb = std::string("flag_") + name;
      screen.language.listItems.push_back(item);
    }
    screen.tickOn = "tick_on";
    screen.tickOff = "tick_off";
    screen.bgNormal = "bg_normal";
  });
  Build();
  ShowAndSettle(language);
  ASSERT_EQ(language->Languages->childCount(), 2u);
  engine::GameObject* german = language->Languages->GetChild(1);
  EXPECT_EQ(german->GetChild(1)->GetComponent<engine::Text>()->text, "Deutsch");
  EXPECT_EQ(german->GetChild(0)->GetComponent<engine::Image>()->sprite, "flag_Deutsch");
  EXPECT_EQ(german->GetComponent<engine::Image>()->sprite, "bg_normal");

  // Raises the button's event directly, without a click through the event system, so the position
  // of the button plays no part.
  german->GetComponent<engine::Button>()->onClick.Raise();
  // currentLanguage is the place in the list, counted from 0, and not the item's ID, which is 2
  // for this entry.
  EXPECT_EQ(language->currentLanguage, 1);
  EXPECT_EQ(german->GetComponent<engine::Image>()->sprite, "tick_on");
  EXPECT_EQ(language->Languages->GetChild(0)->GetComponent<engine::Image>()->sprite, "tick_off");

  // Cleared first, so that the true below can only come from saving.
  player().chooseLang = false;
  language->OnSaveLanguage();
  EXPECT_TRUE(player().chooseLang);
  EXPECT_TRUE(LevelOneStarted());
}

}  // namespace
