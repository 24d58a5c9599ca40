/*
 * Walks the selection screens from mode to campaign, level or theme, and on to the loaded ride
 * scene. Each test sets the player's mode or the mode's data first and then opens the screen,
 * which draws itself from that data. Handlers are called directly or through a button's onClick,
 * and Run or RunUntil gives the animations and scene loads time to finish. The checks cover what
 * the cards show, when they accept taps and what the choice writes back to the data.
 */
#include "GarageFixture.h"
#include "core/data/LevelModel.h"
#include "engine/core/Scene.h"
#include "screens/ItemSelectCampaign.h"
#include "screens/ItemSelectLevel.h"
#include "screens/ItemSelectMode.h"
#include "screens/SelectCampaignUI.h"
#include "screens/SelectLevelCampaignUI.h"
#include "screens/SelectModeUI.h"
#include "screens/SelectThemeUI.h"
#include "screens/UIChooseBtn.h"

using namespace Orvane;

namespace {

class SelectionTest : public GarageFixture {
 protected:
  SelectModeUI& OpenModes() {
    ui->ShowPopup<SelectModeUI>();
    Run(0.3f);  // shown (the show lasts 0.25 s)
    return *Screen<SelectModeUI>();
  }
  // Needs the mode screen to exist already. It throws when no card has the mode, which ends the
  // test at the lookup instead of handing out a bad reference.
  ItemSelectMode& Card(MODE_TYPE mode) {
    for (const auto& card : Screen<SelectModeUI>()->itemSelectModes) {
      if (card->mode == static_cast<int>(mode)) return *card;
    }
    throw std::runtime_error("no card");
  }
  // The scene being played sits at index 1. With none there the name is empty, so a caller waiting
  // for a change of scene must rule out the empty name too.
  std::string LoadedScene() {
    engine::Scene* scene = eng.scenes().GetSceneAt(1);
    return scene ? scene->name() : "";
  }
};

TEST_F(SelectionTest, TheCurrentModesCardHighlightsItselfOnceThenTheCardsTakeTaps) {
  player().currentMode = static_cast<int>(MODE_TYPE::CAREER);
  OpenModes();
  ItemSelectMode& career = Card(MODE_TYPE::CAREER);
  // The card takes no taps until it has highlighted itself and revealed its button: about 0.3 s in
  // it is off, at 1.2 s highlighted but still off, at 1.8 s ready.
  EXPECT_FALSE(career.btnChoose->interactable);
  Run(0.9f);  // settled: the title slid in and the card highlighted itself
  EXPECT_TRUE(career.isHovered);
  EXPECT_FALSE(career.btnChoose->interactable);
  Run(0.6f);  // the reveal
  EXPECT_TRUE(career.ChooseBtn->gameObject()->activeSelf());
  EXPECT_EQ(career.ChooseBtn->btnText->text, "CHOOSE");
  EXPECT_TRUE(career.btnChoose->interactable);
  EXPECT_FALSE(Card(MODE_TYPE::ENDLESS).isHovered);
  // A first tap on a locked card highlights it; it reads LOCKED and a second tap does nothing.
  Card(MODE_TYPE::ENDLESS).btnChoose->onClick.Raise();
  Run(0.6f);
  EXPECT_EQ(Card(MODE_TYPE::ENDLESS).ChooseBtn->btnText->text, "LOCKED");
  // Only one card is highlighted at a time, so the tap on the endless card takes the highlight
  // from the career card.
  EXPECT_FALSE(career.isHovered);
  Card(MODE_TYPE::ENDLESS).btnChoose->onClick.Raise();
  Run(2.0f);
  EXPECT_TRUE(Showing<SelectModeUI>());
}

TEST_F(SelectionTest, ANewModeWithoutACardLeavesTheNormalHighlight) {
  // A new mode asks for its own card to be highlighted. When there is none, the career card must
  // still light up and become tappable.
  player().isNewMode = true;
  player().TypeModeUnlock = MODE_TYPE::FREE_RIDE;  // no card shows it
  OpenModes();
  Run(1.5f);
  EXPECT_TRUE(Card(MODE_TYPE::CAREER).isHovered);
  EXPECT_TRUE(Card(MODE_TYPE::CAREER).btnChoose->interactable);
}

TEST_F(SelectionTest, ChoosingAModeLeadsToItsNextScreen) {
  struct Case {
    MODE_TYPE mode;
    std::function<bool()> next;
  } cases[] = {
      {MODE_TYPE::CAREER, [this] { return Showing<SelectCampaignUI>(); }},
      {MODE_TYPE::TIME_TRIAL, [this] { return Showing<SelectLevelCampaignUI>(); }},
      {MODE_TYPE::ENDLESS, [this] { return Showing<SelectThemeUI>(); }},
      {MODE_TYPE::RELAX, [this] { return Showing<SelectThemeUI>(); }},
  };
  for (const Case& c : cases) {
    // Opening the modes again for each case gives every choice the same starting screen.
    SelectModeUI& modes = OpenModes();
    modes.OnSelectMode(static_cast<int>(c.mode));
    Run(0.5f);
    EXPECT_TRUE(c.next()) << static_cast<int>(c.mode);
    EXPECT_EQ(player().currentMode, static_cast<int>(c.mode));
  }
  // Time trial skips the campaign screen, so choosing it has to set the campaign as well.
  EXPECT_EQ(data->GetMode(MODE_TYPE::TIME_TRIAL)->curCampaign, 5);
  // A card outside the known modes leads nowhere and leaves the screen as it is.
  SelectModeUI& modes = OpenModes();
  Run(1.5f);
  // The reference is taken before the card's mode is changed; afterwards Card would no longer find
  // it under CAREER.
  ItemSelectMode& career = Card(MODE_TYPE::CAREER);
  career.mode = static_cast<int>(MODE_TYPE::FREE_RIDE);
  // Unlocked by hand, so that the unknown mode, and not a lock, is what stops the choice.
  career.isUnlock = true;
  career.OnSelectMode();
  Run(2.0f);
  EXPECT_TRUE(Showing<SelectModeUI>());
  // Full alpha shows that the screen did not fade out for a next screen that never comes.
  EXPECT_FLOAT_EQ(modes.GetComponent<engine::CanvasGroup>()->alpha, 1);
}

TEST_F(SelectionTest, CampaignCardsShowProgressOrTheirRequirement) {
  player().currentMode = 1;
  ui->ShowPopup<SelectCampaignUI>();
  Run(1.0f);
  SelectCampaignUI& campaigns = *Screen<SelectCampaignUI>();
  ItemSelectCampaign& liberty = *campaigns.itemSelectCampaign[0];
  ItemSelectCampaign& aspen = *campaigns.itemSelectCampaign[3];
  EXPECT_EQ(liberty.targetLevel->text, "LEVELS 1/15");  // unlocked levels count
  EXPECT_EQ(liberty.numberMedal->text, "0/15");
  EXPECT_FALSE(liberty.icLock->activeSelf());
  EXPECT_TRUE(liberty.btnSelectCampaign->interactable);
  EXPECT_EQ(aspen.txtRequire->text, "MID");
  // A locked campaign uses the medal label for its requirement, with the medals earned so far
  // before the number needed.
  EXPECT_EQ(aspen.numberMedal->text, "<color=#FF0000>Require</color> 0/" + std::to_string(aspen.unlockCampagin));
  EXPECT_FALSE(aspen.btnSelectCampaign->interactable);
  EXPECT_TRUE(aspen.icLock->activeSelf());
  EXPECT_FALSE(aspen.targetLevel->gameObject()->activeSelf());

  liberty.OnSelectCampaign();
  Run(0.5f);
  EXPECT_TRUE(Showing<SelectLevelCampaignUI>());
}

TEST_F(SelectionTest, TheLevelListStartsTheChosenLevelOfTheCampaign) {
  player().currentMode = 1;
  data->GetMode(1)->curCampaign = 1;
  ui->ShowPopup<SelectLevelCampaignUI>();
  Run(1.0f);
  SelectLevelCampaignUI& levels = *Screen<SelectLevelCampaignUI>();
  ASSERT_EQ(levels.listItem.size(), 15u);
  auto* first = levels.listItem[0]->GetComponent<ItemSelectLevel>();
  auto* second = levels.listItem[1]->GetComponent<ItemSelectLevel>();
  EXPECT_EQ(first->numberLevel->text, "LEVEL 1");
  EXPECT_TRUE(first->unlockBG->activeSelf());  // level 1 is open from the start
  EXPECT_FALSE(second->unlockBG->activeSelf());
  EXPECT_EQ(levels.scrollRect->horizontalNormalizedPosition(), 0);

  second->OnSelectLevel();  // locked: a message, no ride
  Run(0.5f);
  EXPECT_EQ(LoadedScene(), "2_GarageScene");
  // The levels count from 0, so levels[1] is level 2. The list is already built, so the tap must
  // read the lock from the data, not from what the card showed when it was drawn.
  data->CurrentCampaign()->levels[1].Unlock = true;
  second->OnSelectLevel();
  EXPECT_TRUE(eng.RunUntil([this] { return LoadedScene() != "2_GarageScene" && !LoadedScene().empty(); }, 10));
  EXPECT_EQ(data->CurrentCampaign()->curLev, 2);
}

TEST_F(SelectionTest, TheThemeScreenShowsTheDensityAndRidesTheChosenRoad) {
  player().currentMode = static_cast<int>(MODE_TYPE::RELAX);
  ModeModel& relax = *data->GetMode(MODE_TYPE::RELAX);
  relax.trafficDensity = 30;
  ui->ShowPopup<SelectThemeUI>();
  Run(0.5f);
  SelectThemeUI& theme = *Screen<SelectThemeUI>();
  EXPECT_TRUE(theme.wrapSilder->activeSelf());
  // The density is held in percent throughout: 30 in the data is 30 on the slider and "30%" in the
  // label.
  EXPECT_EQ(theme.txtTrafficDensity->text, "30%");
  EXPECT_FLOAT_EQ(theme.trafficDensity->value(), 30);
  EXPECT_FALSE(player().isTutUnlockNewMode);  // shown by code: nothing saved or marked
  theme.trafficDensity->SetValue(45);
  EXPECT_EQ(theme.txtTrafficDensity->text, "45%");
  EXPECT_FLOAT_EQ(relax.trafficDensity, 45);
  EXPECT_FALSE(player().isTutUnlockNewMode);  // saved on release, not while sliding

  // OnRace takes no arguments and rides the theme and way stored here, so both have to be chosen
  // first.
  theme.OnSelectTheme(2);
  theme.OnSelectWay(0);
  EXPECT_EQ(relax.curTheme, 2);
  EXPECT_EQ(relax.curWay, 0);
  theme.OnRace();
  EXPECT_TRUE(eng.RunUntil([this] { return LoadedScene() == "city_night"; }, 10)) << LoadedScene();
}

TEST_F(SelectionTest, EndlessHidesTheDensity) {
  player().currentMode = static_cast<int>(MODE_TYPE::ENDLESS);
  ui->ShowPopup<SelectThemeUI>();
  Run(0.5f);
  EXPECT_FALSE(Screen<SelectThemeUI>()->wrapSilder->activeSelf());
}

}  // namespace
