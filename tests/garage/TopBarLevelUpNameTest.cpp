/*
 * Checks the top bar, the name popup and the level-up screen against the player's data. Currency
 * changes go through CurrencyManager and must reach the top bar's labels. A level-up has two
 * stages: CheckUnlockMode prepares the screen for the levels gained, and showing LevelUpUI then
 * pays the rewards. The reward amounts are read from ExpPlayerManager's table, so the tests do not
 * repeat its numbers.
 */
#include "GarageFixture.h"
#include "core/data/ExpLevelModel.h"
#include "core/data/PLayerExpData.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/ExpPlayerManager.h"
#include "engine/ui/EventSystem.h"
#include "screens/InputNameUI.h"
#include "screens/LevelUpUI.h"
#include "screens/Rotation.h"
#include "screens/UITop.h"
#include "screens/UnlockBikeUI.h"

using namespace Orvane;

namespace {

class TopBarLevelUpNameTest : public GarageFixture {
 protected:
  UITop& top() { return *Screen<UITop>(); }
  LevelUpUI& levelUp() { return *Screen<LevelUpUI>(); }
  // The result is dereferenced unchecked, so the level must be one that the table holds.
  const ExpLevelModel& entry(int level) { return *ExpPlayerManager::Instance()->GetLevel(level); }
};

TEST_F(TopBarLevelUpNameTest, TheTopBarFollowsEveryCurrencyChange) {
  ASSERT_TRUE(Showing<UITop>());
  // Gold is written straight to the player, so only the cash change that follows can bring the 3
  // into its label: one change refreshes both.
  player().currentGold = 3;
  CurrencyManager::Instance()->ChangeCur(CURRENCY_TYPE::CASH, 12500, false);
  EXPECT_EQ(top().txtCash->text, "12,500");
  EXPECT_EQ(top().txtGold->text, "3");
  CurrencyManager::Instance()->ChangeCur(CURRENCY_TYPE::GOLD, 2, true);
  EXPECT_EQ(top().txtGold->text, "5");
}

TEST_F(TopBarLevelUpNameTest, TheNameIsTrimmedCappedSavedAndShownAsPlainText) {
  top().OnProfile();
  Run(0.5f);
  ASSERT_TRUE(Showing<InputNameUI>());
  EXPECT_TRUE(Rotation::Instance()->isBlockDrag);
  InputNameUI& name = *Screen<InputNameUI>();
  EXPECT_EQ(name.nameInputField->text(), player().name);
  top().OnProfile();  // already up: nothing more
  Run(0.3f);

  name.nameInputField->SetText("    ");
  name.OnConfirm();
  Run(0.5f);
  EXPECT_TRUE(Showing<InputNameUI>());  // refused silently
  name.nameInputField->SetText("  <b>Zed</b> the Quick  ");
  name.OnConfirm();
  Run(0.5f);
  // Trimming comes before the cut to 16 characters. Cut first, the two leading spaces would use up
  // places and the name would end at "the".
  EXPECT_EQ(player().name, "<b>Zed</b> the Q");
  EXPECT_EQ(top().txtPlayerName->text, player().name);
  // With rich text on, the tags would turn the name bold instead of showing as typed.
  EXPECT_FALSE(top().txtPlayerName->richText);
  EXPECT_FALSE(Showing<InputNameUI>());
  EXPECT_FALSE(Rotation::Instance()->isBlockDrag);
}

TEST_F(TopBarLevelUpNameTest, TheNameIsTypedThroughTheEventSystem) {
  top().OnProfile();
  Run(0.5f);
  InputNameUI& name = *Screen<InputNameUI>();
  name.nameInputField->SetText("");
  // TypeText names no field, so the input field must be active before the text is sent.
  name.nameInputField->ActivateInputField();
  engine::EventSystem::Current().TypeText(" Moto Kid ");
  Run(0.1f);
  name.OnConfirm();
  EXPECT_EQ(player().name, "Moto Kid");
}

TEST_F(TopBarLevelUpNameTest, LevelUpPaysTheRewardsOfEveryNewLevel) {
  struct Case {
    int from, to;
    bool opensMode;
  } cases[] = {{1, 2, false}, {1, 3, true}, {4, 5, true}};
  for (const Case& c : cases) {
    player().currentCash = 0;
    player().currentGold = 0;
    int cash = 0, gems = 0;
    // A jump pays for each level passed: from 1 to 3 adds up the entries of levels 2 and 3, but
    // not level 1. In ListReward, index 0 is cash and index 1 is gems.
    for (int lv = c.from + 1; lv <= c.to; ++lv) {
      cash += entry(lv).ListReward[0].Value;
      gems += entry(lv).ListReward[1].Value;
    }
    // Cleared so that the value checked next comes from this call and not from the case before.
    levelUp().isNotBackToNewMode = false;
    levelUp().CheckUnlockMode(c.to, c.from);
    // The label starts one level below the new one and counts up once the screen is shown: for 4
    // to 5 it reads 4 here and 5 after the wait.
    EXPECT_EQ(levelUp().TxtLevel->text, std::to_string(c.to - 1));
    EXPECT_EQ(levelUp().isNotBackToNewMode, c.opensMode) << c.to;
    EXPECT_EQ(levelUp().TransNewMode->activeSelf(), c.opensMode) << c.to;
    ui->ShowPopup<LevelUpUI>(false);
    Run(2.0f);
    EXPECT_EQ(levelUp().TxtLevel->text, std::to_string(c.to));
    EXPECT_EQ(player().currentCash, cash) << c.from << "->" << c.to;
    EXPECT_EQ(player().currentGold, gems) << c.from << "->" << c.to;
    EXPECT_EQ(levelUp().TxtReward->text, "x" + std::to_string(gems));
    levelUp().Hide();
    Run(0.5f);
  }
}

TEST_F(TopBarLevelUpNameTest, ALevelWithoutItsRewardsPaysNothing) {
  PLayerExpData table;
  for (int i = 0; i < 4; ++i) table.ListExpLv.push_back(table.RuleEntry(i));
  // An entry pays only when both rewards are there, so the cash that is left is not paid either
  // and the balance stays at 5.
  table.ListExpLv[2].ListReward.resize(1);  // cash but no gems
  ExpPlayerManager::Instance()->expData = &table;
  player().currentCash = 5;
  levelUp().CheckUnlockMode(2);
  ui->ShowPopup<LevelUpUI>(false);
  Run(2.0f);
  EXPECT_EQ(levelUp().TxtLevel->text, "2");
  EXPECT_EQ(player().currentCash, 5);
  EXPECT_FALSE(levelUp().TxtReward->gameObject()->activeSelf());
  // The table lives on this test's stack, so the manager must let go of it before the test
  // returns.
  ExpPlayerManager::Instance()->expData = nullptr;
}

TEST_F(TopBarLevelUpNameTest, ContinueAtLevelThreeGrantsBikeThreeAndMakesItCurrent) {
  bike(3).Unlock = true;  // owned already: granted again all the same
  player().playerExpLv = 3;
  levelUp().OnContinue();
  Run(0.5f);
  EXPECT_TRUE(bike(3).Unlock);
  EXPECT_EQ(player().currentBike, 3);
  EXPECT_TRUE(Showing<UnlockBikeUI>());
  EXPECT_EQ(Screen<UnlockBikeUI>()->bikeName->text, bike(3).Name);
}

}  // namespace
