/*
 * Tests what follows a ride: the result screen, the level-up popup, the revive offer and the money
 * popup that leads to the shop. The result screen reads its amounts from rideRewards and its ride
 * figures from calc, so tests fill those in before calling SetUI or showing it. Once its
 * experience bar has filled, a level-up may open the popup, and the result buttons stay off until
 * that is over. Level, experience and currency are set on player() beforehand, since they decide
 * which path is taken.
 */
#include "EarlierFixture.h"
#include "core/data/LevelModel.h"
#include "screens_earlier/UIComplete.h"
#include "screens_earlier/UILevelUp.h"
#include "screens_earlier/UIMoneyLack.h"
#include "screens_earlier/UIShop.h"
#include "screens_earlier/UITimeUp.h"

namespace {

class ResultPopupsTest : public EarlierFixture {
 protected:
  void SetUp() override {
    complete = Add<Orvane::UIComplete>();
    levelUp = Add<Orvane::UILevelUp>();
    timeUp = Add<Orvane::UITimeUp>();
    moneyLack = Add<Orvane::UIMoneyLack>();
    shop = Add<Orvane::UIShop>();
    BuildScreens();
    // rideRewards announces a level-up through this popup, which is how the result screen comes to
    // have it shown on top.
    rideRewards->SetLevelUpAnnouncer(levelUp);
    level.ID = 3;
    level.Mode = MODE_TYPE::CAREER;
    // Rewards and calculation share one level object, so a mode changed in a test is seen by both.
    rideRewards->level = &level;
    calc->LevelCal = &level;
  }

  // True when all three buttons are on; a false result means that at least one is still off.
  bool ButtonsOn() {
    return complete->btnHome->interactable && complete->btnReplay->interactable && complete->btnContinue->interactable;
  }

  Orvane::LevelModel level;
  Orvane::UIComplete* complete = nullptr;
  Orvane::UILevelUp* levelUp = nullptr;
  Orvane::UITimeUp* timeUp = nullptr;
  Orvane::UIMoneyLack* moneyLack = nullptr;
  Orvane::UIShop* shop = nullptr;
};

// One row of the result table: the ride that was made and the texts expected for it. A dash stands
// for a value that does not apply.
struct ResultCase {
  const char* name;
  MODE_TYPE mode;
  bool win;
  int oppositeCash;
  const char* title;
  const char* mission;
  const char* missionCash;
  const char* oppositeTime;
};

// Winning or losing picks the title in career, while time trial and endless have their own. The
// mission cash is 250 in every row, so a dash there comes from the loss and not from a missing
// amount.
const ResultCase kResultCases[] = {
    {"CareerWin", MODE_TYPE::CAREER, true, 40, "title_win", "ok", "250", "3.5"},
    {"CareerLoss", MODE_TYPE::CAREER, false, 40, "title_lose", "-", "-", "3.5"},
    {"TimeTrialAlwaysItsTitle", MODE_TYPE::TIME_TRIAL, true, 0, "title_time_trial", "ok", "250", "-"},
    {"EndlessItsTitle", MODE_TYPE::ENDLESS, false, 0, "title_endless", "-", "-", "-"},
};

class ResultTableTest : public ResultPopupsTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultTableTest, TheResultShowsTheRideAndItsCash) {
  const ResultCase& c = GetParam();
  level.Mode = c.mode;
  rideRewards->cashMissAccom = 250;
  rideRewards->cashOppoLane = c.oppositeCash;
  rideRewards->cashTotal = 900;
  // 3.46 is shown as 3.5, but with no opposite-lane cash the time gives way to a dash although it
  // is still set.
  calc->totalTimeOppoLane = 3.46f;
  calc->distanceCur = 2.345f;
  calc->score = 2.5f;
  complete->SetUI(c.win);
  EXPECT_EQ(complete->imgTitleText->sprite, c.title);
  EXPECT_EQ(complete->txtMissionAccom->text, c.mission);
  EXPECT_EQ(complete->txtCashMissAccom->text, c.missionCash);
  EXPECT_EQ(complete->txtOppoDir->text, c.oppositeTime);
  EXPECT_EQ(complete->txtCashOppoDir->text, c.oppositeCash > 0 ? std::to_string(c.oppositeCash) : "-");
  EXPECT_EQ(complete->txtScore->text, "2") << "halves to even";
  EXPECT_EQ(complete->txtCashTotal->text, "900");
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, ResultTableTest, ::testing::ValuesIn(kResultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultPopupsTest, TheBarStartsWhereTheOldExperienceStoodOnTheSameTable) {
  Orvane::PLayerExpData table;
  table.ListExpLv = {{.Id = 0, .BaseExp = 0}, {.Id = 1, .BaseExp = 40}, {.Id = 2, .BaseExp = 100}};
  exp->expData = &table;
  // Level 0 spans 0 to 40, so 30 fills 30/40 = 0.75 of the bar. Later 70 lies in the span from 40
  // to 100 and fills (70 - 40) / 60 = 0.5.
  rideRewards->oldExp = 30;
  complete->SetUI(true);
  EXPECT_FLOAT_EQ(complete->ExpLvFill->fillAmount(), 0.75f);
  rideRewards->oldExp = 70;
  complete->SetStartStateLvFill();
  EXPECT_FLOAT_EQ(complete->ExpLvFill->fillAmount(), 0.5f);
  // The table is local to this test, so the pointer to it is cleared before it goes out of scope.
  exp->expData = nullptr;
}

TEST_F(ResultPopupsTest, WithoutALevelUpTheButtonsComeOnOnceTheBarHasFilled) {
  // The stored level is made to match the experience, and old and new experience are equal, so no
  // level-up is found and the popup stays away.
  player().playerExpLv = exp->LvWithExp(player().playerExp);
  rideRewards->oldExp = player().playerExp;
  complete->isWin = true;
  ShowAndSettle<Orvane::UIComplete>();
  EXPECT_FALSE(ButtonsOn());
  eng.RunFor(1.1f);
  EXPECT_TRUE(ButtonsOn());
  EXPECT_FALSE(Shown(levelUp->gameObject()));
}

TEST_F(ResultPopupsTest, TheWinEffectPlaysOnAWinOnly) {
  // The win comes first, so the losing pass also shows that the effect does not linger from the
  // show before.
  for (bool win : {true, false}) {
    complete->isWin = win;
    ShowAndSettle<Orvane::UIComplete>();
    eng.RunFor(0.5f);
    ASSERT_TRUE(complete->winPar);
    EXPECT_EQ(complete->winPar->gameObject()->activeInHierarchy(), win) << win;
    EXPECT_EQ(complete->winPar->emitter.particleCount() > 0, win) << win;
    complete->Hide();
    Settle();
  }
}

TEST_F(ResultPopupsTest, ALevelUpWithPanelsShowsTheLevelUpPopupWhichFreesTheButtonsAtItsEnd) {
  rideRewards->oldExp = 0;
  player().playerExpLv = 3;
  ShowAndSettle<Orvane::UIComplete>();
  // The panel is queued after the result is shown but before its bar has filled, so the popup has
  // something to show when the level-up is reached.
  levelUp->SetFeature("Endless", "one way", "a", "b");
  eng.RunFor(1.1f);
  Settle();
  EXPECT_TRUE(Shown(levelUp->gameObject()));
  EXPECT_TRUE(Shown(complete->gameObject())) << "shown over the result";
  EXPECT_FALSE(ButtonsOn());
  // How many panels are queued depends on the catalogue, so both claim buttons are pressed until
  // the popup closes.
  while (Shown(levelUp->gameObject())) {
    Click(levelUp->btnClaimFeature.Get());
    Click(levelUp->btnClaimLvUp.Get());
    Settle();
  }
  EXPECT_TRUE(ButtonsOn());
}

TEST_F(ResultPopupsTest, ALevelUpWithNothingQueuedFreesTheButtonsAtOnce) {
  rideRewards->oldExp = 0;
  player().playerExpLv = 2;
  // Nothing opens at level 2 in a catalogue without modes, maps or bikes for it.
  data->GetListMode()->clear();
  data->GetMapList()->clear();
  data->GetBikeList()->clear();
  ShowAndSettle<Orvane::UIComplete>();
  eng.RunFor(1.1f);
  Settle();
  EXPECT_FALSE(Shown(levelUp->gameObject()));
  EXPECT_TRUE(ButtonsOn());
}

TEST_F(ResultPopupsTest, AFeatureAndAThemeTakeThreePressesToClose) {
  levelUp->SetFeature("Endless", "one way", "sp_endless", "sp_one_way");
  levelUp->SetTheme("Highway", "Noon", "map", "time");
  levelUp->SetBonus(0);
  EXPECT_EQ(levelUp->txtBonus->text, "0");
  ShowAndSettle<Orvane::UILevelUp>();
  EXPECT_EQ(levelUp->prev.Get(), levelUp->LevelUp.Get()) << "set at show start";
  EXPECT_EQ(levelUp->txtFeatureName->text, "Endless - one way");
  // The presses walk from the level-up panel to the feature, then to the theme, and the last one
  // closes the popup. The pauses of 0.6 seconds let one panel replace the other.
  Click(levelUp->btnClaimLvUp.Get());
  eng.RunFor(0.6f);
  EXPECT_TRUE(Shown(levelUp->UnlockFeature.Get()));
  EXPECT_FALSE(Shown(levelUp->LevelUp.Get()));
  Click(levelUp->btnClaimFeature.Get());
  eng.RunFor(0.6f);
  EXPECT_TRUE(Shown(levelUp->UnlockTheme.Get()));
  EXPECT_EQ(levelUp->txtThemeName->text, "Highway - Noon");
  EXPECT_TRUE(Shown(levelUp->gameObject()));
  Click(levelUp->btnClaimTheme.Get());
  Settle();
  EXPECT_FALSE(Shown(levelUp->gameObject()));
}

TEST_F(ResultPopupsTest, TheLevelRewardsArePaidOnce) {
  const Orvane::ExpLevelModel* reached = exp->GetLevel(2);
  ASSERT_NE(reached, nullptr);
  int cash = 0;
  // A level can also give rewards other than cash; those get a row in the list but must not count
  // towards the balance.
  for (const auto& reward : reached->ListReward) {
    if (reward.Type == REWARD_TYPE::CASH) cash += reward.Value;
  }
  levelUp->SetUpUi(2);
  EXPECT_EQ(player().currentCash, cash);
  // There is one row per reward, whatever its type. Setting up again must replace the rows, or the
  // count would double.
  EXPECT_EQ(levelUp->RewardList->childCount(), reached->ListReward.size());
  levelUp->SetUpUi(2);
  EXPECT_EQ(levelUp->RewardList->childCount(), reached->ListReward.size()) << "the rows are made afresh";
}

TEST_F(ResultPopupsTest, ClickEventsNameTheModeAndTheCareerResult) {
  Orvane::LevelModel career{};
  career.Mode = MODE_TYPE::CAREER;
  Orvane::LevelModel trial{};
  trial.Mode = MODE_TYPE::TIME_TRIAL;
  EXPECT_EQ(Orvane::UIComplete::ButtonEventName("Next", career, true), "Next_career_win");
  EXPECT_EQ(Orvane::UIComplete::ButtonEventName("Home", career, false), "Home_career_lose");
  // The result is part of the name in career alone: the trial is passed as won, yet its name ends
  // with the mode.
  EXPECT_EQ(Orvane::UIComplete::ButtonEventName("Replay", trial, true), "Replay_time_trial");
}

TEST_F(ResultPopupsTest, ARevivePaysItsGemsAndSavesThemAtOnce) {
  player().currentGold = 5;
  ShowAndSettle<Orvane::UITimeUp>();
  Click(timeUp->btnYes.Get());
  // A revive costs 2 gems, so 5 become 3, and the new amount is saved without waiting for the
  // screen to close.
  EXPECT_EQ(player().currentGold, 3);
  EXPECT_EQ(Saved()["currentGold"], 3);
  EXPECT_FALSE(timeUp->cdCor.IsActive()) << "the count-down stops";
}

TEST_F(ResultPopupsTest, WithoutEnoughGemsTheOfferSaysSoAndKeepsCounting) {
  // One gem is just below the cost of 2, so nothing is taken and the player gets a message while
  // the offer runs on.
  player().currentGold = 1;
  ShowAndSettle<Orvane::UITimeUp>();
  Click(timeUp->btnYes.Get());
  EXPECT_EQ(player().currentGold, 1);
  EXPECT_EQ(toast->message->text, Orvane::UITimeUp::kNotEnoughGold);
  EXPECT_TRUE(timeUp->cdCor.IsActive());
  eng.RunFor(2.5f);
  // Half the ring is left after 2.5 seconds, which makes a full count-down about 5 seconds; the
  // tolerance covers the time spent on showing the popup.
  EXPECT_NEAR(timeUp->imgCountDown->fillAmount(), 0.5f, 0.05f);
}

TEST_F(ResultPopupsTest, TheMoneyPopupNamesTheItemAndYesOpensTheEarlierShop) {
  for (const char* item : {"bike", "map", "time"}) {
    // The item's word is inserted into a fixed sentence, so the text is right for any word passed
    // in.
    moneyLack->SetText(item);
    EXPECT_EQ(moneyLack->txtTitle->text, std::string("the current amount is not enough \n to buy the ") + item +
                                             ", \n do you want to receive more money ?");
  }
  ShowAndSettle<Orvane::UIMoneyLack>();
  Click(moneyLack->btnYes.Get());
  Settle();
  EXPECT_FALSE(Shown(moneyLack->gameObject()));
  EXPECT_TRUE(Shown(shop->gameObject()));
  // Accepting the offer also moves the game state to Shop, besides swapping the two screens.
  EXPECT_EQ(Orvane::GameStateManager::Instance()->curState, Orvane::GAME_STATE::Shop);
}

}  // namespace
