/*
 * Checks the tutorial overlay: which step panel and pointer each hint shows, how long touches stay
 * blocked, and what the step buttons do to the ride and the menus. The overlay is built inside a
 * build scope before the world itself, and its parts are read by index, with steps and pointers
 * sharing the same number.
 */
#include <gtest/gtest.h>

#include "EarlierScreensWorld.h"
#include "screens_earlier/UISelectCareer.h"
#include "screens_earlier/UITutorial.h"

using Orvane::Tutorial;
using Orvane::UITutorial;

namespace {

class EarlierTutorialTest : public EarlierScreensWorld {
 protected:
  void SetUp() override {
    Add<Orvane::UISelectCareer>();
    {
      // As in the main scene's build: the parts are bound before the overlay wakes.
      engine::BuildScope scope;
      engine::GameObject* object = Orvane::ScreenBuilder::BuildLayout(UITutorial::kLayout, popups());
      tutorial = object->AddComponent<UITutorial>();
      tutorial->BindParts(Orvane::ScreenParts(object));
    }
    Build();
  }
  // Reads the whole parent chain, so a step inside a hidden panel counts as hidden.
  bool Step(int i) { return tutorial->ListStep[i]->activeInHierarchy(); }
  bool Pointer(int i) { return tutorial->ListOther[i]->activeInHierarchy(); }

  UITutorial* tutorial = nullptr;
};

TEST_F(EarlierTutorialTest, AtStartEverythingIsHidden) {
  ASSERT_EQ(tutorial->ListStep.size(), 5u);
  ASSERT_EQ(tutorial->ListOther.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(Step(i));
    EXPECT_FALSE(Pointer(i));
  }
  EXPECT_FALSE(tutorial->Block->activeSelf());
  EXPECT_EQ(tutorial->Bg->color.a, 0);
}

TEST_F(EarlierTutorialTest, AHintPausesTheRideBlocksTouchesHalfASecondAndShowsItsPanel) {
  // Earlier entries are dropped so that the resume found later can only come from this hint.
  ride.calls.clear();
  tutorial->ShowTut(Tutorial::NearMiss);
  EXPECT_TRUE(tutorial->Block->activeSelf());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Step(i), i == 3);
    EXPECT_EQ(Pointer(i), i == 3);
  }
  // The block lasts half a second, so it is read on both sides of that: at 0.45 and at 0.55.
  Run(0.45f);
  EXPECT_TRUE(tutorial->Block->activeSelf());
  Run(0.1f);
  EXPECT_FALSE(tutorial->Block->activeSelf());
  EXPECT_FLOAT_EQ(tutorial->Bg->color.a, 1);
  Click(tutorial->btnS4.Get());
  EXPECT_TRUE(ride.Has("AnimResume"));
  EXPECT_FALSE(Pointer(3));
  EXPECT_EQ(tutorial->Bg->color.a, 0);
}

TEST_F(EarlierTutorialTest, TheWelcomeTypesInTwoSecondsAndOffersItsButtonAfterThree) {
  tutorial->ShowTut(Tutorial::RaceGara);
  // The waits add up to 1.5, 2.5, 3.55 and 4.55 seconds: no button yet, text partly typed, text
  // complete but still no button, then the button.
  Run(1.5f);
  EXPECT_TRUE(Pointer(0));
  EXPECT_FALSE(tutorial->btnTut1->activeSelf());
  Run(1);
  const std::string typed = tutorial->txtTut1->text;
  EXPECT_GT(typed.size(), 0u);
  EXPECT_LT(typed.size(), std::string(UITutorial::kWelcome).size());
  Run(1.05f);
  EXPECT_EQ(tutorial->txtTut1->text, UITutorial::kWelcome);
  EXPECT_FALSE(tutorial->btnTut1->activeSelf());
  Run(1);
  EXPECT_TRUE(tutorial->btnTut1->activeSelf());
  EXPECT_TRUE(Step(0));
  EXPECT_FALSE(tutorial->Block->activeSelf());

  Click(tutorial->btnS1.Get());
  Run(0.5f);
  EXPECT_TRUE(Shown(ui->GetUI<Orvane::UISelectCareer>()));
  EXPECT_FALSE(Pointer(0));
}

TEST_F(EarlierTutorialTest, TheCareerStepPressesTheCareerScreensRaceButton) {
  // The step presses the race button of the career screen, so that screen has to be open with a
  // level chosen first.
  ui->ShowSelectCareer();
  Run(0.5f);
  tutorial->ShowTut(Tutorial::RaceSelectCareer);
  EXPECT_TRUE(Step(1));
  Click(tutorial->btnS2.Get());
  ASSERT_NE(navigation.started, nullptr);
  EXPECT_EQ(navigation.started->ID, 1);
  EXPECT_FALSE(Step(1));
}

}  // namespace
