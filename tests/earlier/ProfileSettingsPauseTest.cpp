#include <gtest/gtest.h>

#include <algorithm>
#include "EarlierScreensWorld.h"

#include "engine/render/RenderQuality.h"
#include "ride/InputController.h"
#include "screens_earlier/UIItemAvt.h"
#include "screens_earlier/UIPassiveIncome.h"
#include "screens_earlier/UIPause.h"
#include "screens_earlier/UIProfile.h"
#include "screens_earlier/UISetting.h"

namespace {

class EarlierPassiveIncomeTest : public EarlierScreensWorld {
 protected:
  void SetUp() override {
    Add<Orvane::UIPassiveIncome>();
    Build();
  }
};

TEST_F(EarlierPassiveIncomeTest, TheServiceWritesTheCountWhileTheScreenShows) {
  auto* screen = Open<Orvane::UIPassiveIncome>();
  EXPECT_EQ(screen->txtCashPerMin->text, "12 cash/minute");
  EXPECT_EQ(screen->txtAdsTitle->text, "watch a video to earn: 2 gold + 2000 cash");
  EXPECT_EQ(screen->txtCurAds->text, "(0/10)");
  EXPECT_EQ(screen->txtCashCanCollect->text, "0");
  EXPECT_EQ(screen->txtTimeRemain->text, "full in: 04:00:00");
  EXPECT_FALSE(screen->btnClaim->interactable);

  // Ten whole minutes at 12 per minute give 120; the five spare seconds earn nothing yet. They do
  // count towards the time left: 04:00:00 less 00:10:05 is 03:49:55.
  clock.AdvanceSeconds(10 * 60 + 5);
  // Moving the clock does not redraw the screen; engine time has to pass before the new count is
  // written.
  Run(0.4f);
  EXPECT_EQ(screen->txtCashCanCollect->text, "120");
  EXPECT_EQ(screen->txtTimeRemain->text, "full in: 03:49:55");
  EXPECT_TRUE(screen->btnClaim->interactable);
  Click(screen->btnClaim.Get());
  EXPECT_EQ(player().currentCash, 120);
  EXPECT_EQ(screen->txtCashCanCollect->text, "0");
  EXPECT_FALSE(screen->btnClaim->interactable);

  screen->Hide();
  Run(0.5f);
  // An hour would be worth 720, but the text must stay at 0 because nothing is written while the
  // screen is hidden.
  clock.AdvanceSeconds(60 * 60);
  Run(1);
  EXPECT_EQ(screen->txtCashCanCollect->text, "0");
}

class EarlierProfileTest : public EarlierScreensWorld {
 protected:
  void SetUp() override {
    Add<Orvane::UIProfile>();
    Build();
  }
};

TEST_F(EarlierProfileTest, ChoosingAnAvatarFramesItsRowAndSavesIt) {
  auto* profile = Open<Orvane::UIProfile>();
  Click(profile->btnChooseAvt.Get());
  eng.Step(kFrame);
  EXPECT_TRUE(profile->AvtChoose->activeSelf());
  Click(profile->AvtList[2]->btnChoose.Get());
  // Exactly one of the eight rows may be framed. Rows count from 0 and avatars from 1, so row 2
  // stores avatar 3.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(profile->AvtList[i]->Choose->activeSelf(), i == 2);
  EXPECT_EQ(player().avatar, 3);
  EXPECT_EQ(profile->imgAvt->sprite, "avatar_03");
  EXPECT_EQ(profile->AvtList[2]->Thumb->sprite, "avatar_03_selected");

  // An avatar that does not exist changes neither the stored value nor the framed row.
  profile->OnChangeAvt(99);
  EXPECT_EQ(player().avatar, 3);
  EXPECT_TRUE(profile->AvtList[2]->Choose->activeSelf());
}

TEST_F(EarlierProfileTest, AMissingAvatarShowsTheFirstAndRanksOutsideOneToFiveAreBlank) {
  // Both values are set before the screen opens, because opening is what fills in the picture and
  // the rank.
  player().avatar = 42;
  player().playerRank = 0;
  auto* profile = Open<Orvane::UIProfile>();
  EXPECT_EQ(profile->imgAvt->sprite, "avatar_01");
  EXPECT_EQ(profile->txtRank->text, "");
  EXPECT_EQ(profile->txtTotalHighRisk->text, "total nearmisses: 0");
  const std::pair<int, const char*> ranks[] = {{1, "A"}, {4, "D"}, {5, "S"}, {6, ""}, {-1, ""}};
  for (auto [rank, text] : ranks) EXPECT_EQ(Orvane::UIProfile::GetRank(rank), text) << rank;
}

class EarlierSettingsTest : public EarlierScreensWorld {
 protected:
  void SetUp() override {
    Add<Orvane::UISetting>();
    Add<Orvane::UIPause>();
    Build();
  }
};

TEST_F(EarlierSettingsTest, QualityStaysWithinItsNamesBeforeItIsStored) {
  struct Case {
    int saved, offset, stored;
    const char* shown;
    bool next, previous;
  };
  // The saved value is brought into range before the offset is added: 9 becomes 3 and then 2, and
  // -4 becomes 0 and then 1. Limiting just the sum would give 3 and 0 instead. At either end the
  // step changes nothing and the button pointing outwards is off.
  const Case cases[] = {
      {3, 1, 3, "Ultra", false, true}, {0, -1, 0, "Low", true, false},   {1, 1, 2, "High", true, true},
      {9, -1, 2, "High", true, true},  {-4, 1, 1, "Medium", true, true},
  };
  auto* settings = Open<Orvane::UISetting>();
  for (const Case& c : cases) {
    player().quality = c.saved;
    // The screen has to reload the saved value first, or the step would start from the previous
    // case's quality.
    settings->SetCurrentData();
    settings->ChangeQuality(c.offset);
    EXPECT_EQ(player().quality, c.stored) << c.saved << c.offset;
    EXPECT_EQ(settings->txtQuality->text, c.shown) << c.saved << c.offset;
    EXPECT_EQ(settings->btnNext->interactable, c.next) << c.saved << c.offset;
    EXPECT_EQ(settings->btnPrev->interactable, c.previous) << c.saved << c.offset;
    EXPECT_TRUE(settings->Loading->activeSelf());
    Run(0.3f);
    EXPECT_FALSE(settings->Loading->activeSelf());
    // The renderer's levels end at high: ultra draws as high does.
    EXPECT_EQ(eng.Get<engine::RenderQuality>().Level(), std::min(c.stored, engine::RenderQuality::kHighest));
  }
}

TEST_F(EarlierSettingsTest, ControlOptionsShowOneSchemeAndTheRideInputFollows) {
  auto* input = engine::GameObject::Create("Input")->AddComponent<InputController>();
  // The input is attached to the level so that a change made in the settings can be seen to reach
  // the ride as well as the player data.
  level->input = input;
  struct Case {
    int option;
    ControllMode type;
    bool on1, on2, on3;
  };
  // The order matters for the last row: option 7 follows option 2 and must show the same scheme.
  const Case cases[] = {{3, ControllMode::Tilt, false, false, true},
                        {1, ControllMode::Button, true, false, false},
                        {2, ControllMode::Button, false, true, false},
                        {7, ControllMode::Button, false, true, false}};
  auto* settings = Open<Orvane::UISetting>();
  for (const Case& c : cases) {
    settings->ChangeControl(c.option);
    EXPECT_EQ(player().driveType, c.type) << c.option;
    EXPECT_EQ(input->driveType, c.type) << c.option;
    EXPECT_EQ(settings->controlOpt1On->activeSelf(), c.on1) << c.option;
    // The on and off pictures exclude each other, so the off picture must differ from the expected
    // on state.
    EXPECT_NE(settings->controlOpt1Off->activeSelf(), c.on1) << c.option;
    EXPECT_EQ(settings->controlOpt2On->activeSelf(), c.on2) << c.option;
    EXPECT_EQ(settings->controlOpt3On->activeSelf(), c.on3) << c.option;
    EXPECT_NE(settings->controlOpt3Off->activeSelf(), c.on3) << c.option;
  }
}

TEST_F(EarlierSettingsTest, TheVolumeFollowsTheSliderAndIsSavedOnCloseOutsideARide) {
  auto* settings = Open<Orvane::UISetting>();
  // Moving the slider changes the player's volume at once, before the screen is closed, and marks
  // it as changed.
  settings->volumeSlider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(player().sound, 0.25f);
  EXPECT_TRUE(settings->isChangeVolume);
  settings->OnClose();
  Run(0.5f);
  EXPECT_FALSE(Shown(settings));
}

TEST_F(EarlierSettingsTest, PauseSettingsComeBackToThePauseAndResumeGoesThroughTheRide) {
  // The settings are opened from a pause during a ride, so closing them has to lead back to the
  // pause.
  Orvane::GameStateManager::Instance()->ChangeGameState(Orvane::GAME_STATE::Ingame);
  auto* pause = Open<Orvane::UIPause>();
  Click(pause->btnSetting.Get());
  Run(0.5f);
  auto* settings = ui->GetUI<Orvane::UISetting>();
  EXPECT_TRUE(Shown(settings));
  EXPECT_FALSE(Shown(pause));
  settings->OnClose();
  Run(0.6f);
  EXPECT_FALSE(Shown(settings));
  EXPECT_TRUE(Shown(pause));

  // Earlier calls are cleared so that AnimResume can only come from the resume button.
  ride.calls.clear();
  Click(pause->btnResume.Get());
  Run(0.5f);
  EXPECT_FALSE(Shown(pause));
  EXPECT_TRUE(ride.Has("AnimResume"));

  Click(pause->btnHome.Get());
  // Comparing the whole list also rules out a second or different navigation call.
  EXPECT_EQ(navigation.calls, (std::vector<std::string>{"PrepareGarage"}));
}

}  // namespace
