/*
 * Checks how the shop and the prize wheel pay the player. In the shop, a product is first asked
 * for through the shop logic, and a reward event raised by the ads object then pays it if it
 * matches. The wheel pays as the spin starts, so the animation, the popup and the claim that
 * follow must not change the amount. Prizes and random seeds are set by the tests to make each
 * outcome fixed.
 */
#include <gtest/gtest.h>

#include <functional>
#include "EarlierScreensWorld.h"
#include "engine/core/Random.h"
#include "screens/ReceiveUI.h"
#include "screens_earlier/UIReward.h"
#include "screens_earlier/UIShop.h"
#include "screens_earlier/UIShopItem.h"
#include "screens_earlier/UIShopLogic.h"
#include "screens_earlier/UISpin.h"
#include "screens_earlier/UISpinItem.h"

using Orvane::ADTYPE;

namespace {

class EarlierShopTest : public EarlierScreensWorld {
 protected:
  void SetUp() override {
    Add<Orvane::UIShop>();
    Build();
    shop = Open<Orvane::UIShop>();
    ASSERT_TRUE(Shown(shop));
  }
  // The purchase buttons sit on the row objects, so the row component is reached through its
  // button.
  Orvane::UIShopItem* Row(int index) { return shop->BtnBuys[index]->GetComponent<Orvane::UIShopItem>(); }

  Orvane::UIShop* shop = nullptr;
};

TEST_F(EarlierShopTest, RowsShowTheCatalogueAndTabsShowOnePageEach) {
  EXPECT_EQ(Row(0)->titleContent1->text, "Free Coins");
  EXPECT_FALSE(Row(0)->titleContent1->gameObject()->activeSelf());
  EXPECT_TRUE(Row(0)->titleContent2->activeSelf());
  EXPECT_TRUE(Row(0)->cash->activeSelf());
  EXPECT_EQ(Row(0)->valueCash->text, "1000");
  EXPECT_FALSE(Row(0)->gold->activeSelf());
  EXPECT_TRUE(Row(1)->gold->activeSelf());
  EXPECT_FALSE(Row(1)->cash->activeSelf());
  // A tab press must both show its page and hide the other two, so all three pages are checked
  // after each one, along with the mark on each tab.
  for (int tab = 0; tab < 3; ++tab) {
    Click(shop->BtnShop[tab].Get());
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(shop->partPages[i]->activeSelf(), i == tab) << "tab " << tab << " page " << i;
      EXPECT_EQ(shop->BtnShop[i]->gameObject()->GetChild(0)->activeSelf(), i == tab);
    }
  }
}

// Only the ad the shop's own button asked for pays, and it pays once.
TEST_F(EarlierShopTest, ARewardedAdPaysOnlyWhenAskedForAndOnlyOnce) {
  // The amounts are totals after all the listed events, starting from zero. The two ad counters
  // must move with the payment and not with the number of events.
  struct Case {
    const char* name;
    int row;  // -1: no button pressed
    std::vector<ADTYPE> earned;
    int cash, gold, cashAds, goldAds;
  };
  // In the second row the first event pays 1000 and uses up the request, so the repeat adds
  // nothing. In the last row free gems were asked for, and neither of the other reward types may
  // pay them.
  const Case cases[] = {
      {"free coins", 0, {ADTYPE::FREE_CASH}, 1000, 0, 1, 0},
      {"the same ad reported twice", 0, {ADTYPE::FREE_CASH, ADTYPE::FREE_CASH}, 1000, 0, 1, 0},
      {"free gems", 1, {ADTYPE::FREE_GOLD}, 0, 5, 0, 1},
      {"another screen's ad", -1, {ADTYPE::FREE_CASH, ADTYPE::FREE_GOLD}, 0, 0, 0, 0},
      {"a reward of another kind", 1, {ADTYPE::FREE_CASH, ADTYPE::SPIN}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    player().currentCash = player().currentGold = player().adsCashFreeCount = player().adsGoldFreeCount = 0;
    // A request left unpaid by one row would otherwise be paid in the next, so it is dropped
    // before the row makes its own.
    shop->shopLogic->currentProduct.reset();
    if (c.row >= 0) {
      Orvane::UIShopItem* row = Row(c.row);
      // Asks the logic directly instead of clicking, so no ad is played and the test alone decides
      // which rewards arrive.
      shop->shopLogic->AskFor(row->curProduct, Orvane::UIShopItem::AdFor(row->curProduct));
    }
    for (ADTYPE type : c.earned) ads->OnRewardComplete.Raise(type);
    EXPECT_EQ(player().currentCash, c.cash) << c.name;
    EXPECT_EQ(player().currentGold, c.gold) << c.name;
    EXPECT_EQ(player().adsCashFreeCount, c.cashAds) << c.name;
    EXPECT_EQ(player().adsGoldFreeCount, c.goldAds) << c.name;
  }
}

TEST_F(EarlierShopTest, AHiddenShopIgnoresRewards) {
  // The request is made while the shop is open, so it is the hiding that must stop the payment and
  // not a missing request.
  shop->shopLogic->AskFor(Row(0)->curProduct, ADTYPE::FREE_CASH);
  shop->Hide();
  Run(0.5f);
  ASSERT_FALSE(Shown(shop));
  ads->OnRewardComplete.Raise(ADTYPE::FREE_CASH);
  EXPECT_EQ(player().currentCash, 0);
}

class EarlierWheelTest : public EarlierScreensWorld {
 protected:
  void SetUp() override {
    spin = Add<Orvane::UISpin>();
    Add<Orvane::UIReward>();
    Add<Orvane::ReceiveUI>();
    Build();
    Open<Orvane::UISpin>();
    ASSERT_TRUE(Shown(spin));
  }
  // Eight cash prizes of 100, 200 ... 800.
  void EightCashPrizes() {
    // The IDs run from 1 while the list counts from 0: the prize at index 3 has ID 4 and is worth
    // 400.
    spin->SpinData.listItems.clear();
    for (int i = 1; i <= 8; ++i) {
      Orvane::RewardModel prize;
      prize.ID = i;
      prize.Type = REWARD_TYPE::CASH;
      prize.Value = 100 * i;
      prize.RewardRate = 1;
      spin->SpinData.listItems.push_back(prize);
    }
    // The sectors are built from the list, so they have to be made again after it is replaced.
    spin->InitItemSpin();
  }
  Orvane::UIReward* Popup() { return ui->GetUI<Orvane::UIReward>(); }

  Orvane::UISpin* spin = nullptr;
};

TEST_F(EarlierWheelTest, SectorsAreSpreadEvenlyAndColouredByPrizeId) {
  EightCashPrizes();
  ASSERT_EQ(spin->SpinContent->childCount(), 8);
  for (int i = 0; i < 8; ++i) {
    // Eight prizes share 360 degrees, 45 each, so index 3 lies at 135.
    EXPECT_FLOAT_EQ(spin->_sectorsAngles[i], 45.0f * i);
    auto* item = spin->SpinContent->GetChild(i)->GetComponent<Orvane::UISpinItem>();
    // The colour follows the prize ID, which is the index plus one: index 0 has ID 1 and is black,
    // index 1 has ID 2 and is white.
    EXPECT_EQ(item->Value->color, (i + 1) % 2 == 0 ? engine::Color::White() : engine::Color::Black());
  }
}

TEST_F(EarlierWheelTest, TheDrawWalksTheWeightsAndStaysInTheList) {
  struct Case {
    const char* name;
    std::vector<float> weights;
    int drawn;
  };
  // Each row leaves just one possible answer. With weights 0, 0, 4 the whole sum lies on index 2;
  // with no weight at all the draw falls to index 0, and an empty list gives -1.
  const Case cases[] = {
      {"all weights zero: the first", {0, 0, 0}, 0},
      {"only the last weighs", {0, 0, 4}, 2},
      {"only the second weighs", {0, 3, 0}, 1},
      {"no prizes", {}, -1},
  };
  for (const Case& c : cases) {
    spin->SpinData.listItems.clear();
    for (float weight : c.weights) {
      Orvane::RewardModel prize;
      prize.RewardRate = weight;
      spin->SpinData.listItems.push_back(prize);
    }
    // Twenty seeds show that the answer comes from the weights and not from a lucky draw.
    for (int seed = 0; seed < 20; ++seed) {
      engine::Random::Shared().Seed(seed);
      EXPECT_EQ(spin->RandomReward(), c.drawn) << c.name;
    }
  }
}

// Prize index 3 of 8: the prize is paid and the day's free spin spent as the spin starts; the wheel
// stops at -(offset + 135 + 3600) after 6 s and the popup shows the prize.
TEST_F(EarlierWheelTest, TheDailySpinPaysAtOnceAndStopsUnderItsPrizeAfterSixSeconds) {
  EightCashPrizes();
  spin->angleOffset = 10;
  // All the weight goes to ID 4, so the random draw must land on index 3.
  for (auto& prize : spin->SpinData.listItems) prize.RewardRate = prize.ID == 4 ? 1 : 0;
  Click(spin->btnSpin.Get());
  EXPECT_TRUE(spin->_isStarted);
  EXPECT_FALSE(spin->btnSpin->interactable);
  // Read straight after the click, before any time has run: the prize is already paid and the free
  // spin already spent.
  EXPECT_EQ(player().currentCash, 400);
  EXPECT_TRUE(player().isDailySpin);
  EXPECT_FALSE(spin->btnSpin->gameObject()->activeSelf());
  EXPECT_TRUE(spin->btnAds->gameObject()->activeSelf());
  // Ten full turns plus the sector's 135 and the offset of 10 give -3745.
  const float finalAngle = -(10 + 135 + 3600.0f);
  // Halfway through the 6 seconds the wheel must be moving but short of its end. The next wait
  // brings the total to 6.2, just past the stop.
  Run(3);
  EXPECT_LT(spin->WheelAngle(), 0);
  EXPECT_GT(spin->WheelAngle(), finalAngle);
  EXPECT_FALSE(Shown(Popup()));
  Run(3.2f);
  EXPECT_FALSE(spin->_isStarted);
  EXPECT_NEAR(spin->WheelAngle(), finalAngle, 0.01f);
  Run(0.5f);
  ASSERT_TRUE(Shown(Popup()));
  EXPECT_EQ(Popup()->Value->text, "+400");
  Click(Popup()->btnClaim.Get());
  // The second claim must not pay again; in fact neither does, as the 400 came with the spin.
  Click(Popup()->btnClaim.Get());
  EXPECT_EQ(player().currentCash, 400);
  EXPECT_TRUE(spin->btnAds->interactable);
}

TEST_F(EarlierWheelTest, QuittingMidSpinKeepsThePrizeAndTheSpentSpin) {
  EightCashPrizes();
  // With the random draw off the spin pays 200, the prize with ID 2.
  spin->randomReward = false;
  spin->StartSpin();
  Run(2);
  eng.Quit();
  // Pending saves are written out before the record is read, after the quit at 2 of the 6 seconds.
  Orvane::FileDataHelper::FlushSaves();
  EXPECT_EQ(player().currentCash, 200);
  EXPECT_TRUE(player().isDailySpin);
}

TEST_F(EarlierWheelTest, TheAdSpinNeedsAnEarnedAd) {
  // The free spin is marked as used, so the ad button is the one on offer. No reward is raised
  // after the click, so nothing may start.
  player().isDailySpin = true;
  spin->UpdateBtn();
  Click(spin->btnAds.Get());
  Run(1);
  EXPECT_FALSE(spin->_isStarted);
  EXPECT_EQ(player().currentCash, 0);
}

// Cash, gold and bikes are paid by the reward manager; the other kinds are unlocked on the record
// and go on to the receive screen at the claim.
TEST_F(EarlierWheelTest, EveryKindOfPrizeIsPaidAndTheOthersShowOnTheReceiveScreen) {
  // The paid function reads the record later, after the grant, so each row can look at its own
  // kind of prize.
  struct Case {
    REWARD_TYPE type;
    int target;
    std::function<bool()> paid;
    bool receiveScreen;
  };
  const Case cases[] = {
      {REWARD_TYPE::GOLD, 0, [this] { return player().currentGold == 3; }, false},
      {REWARD_TYPE::BIKE, 3, [this] { return data->GetBikeSave(3)->Unlock; }, false},
      {REWARD_TYPE::GLOVE, 2, [this] { return data->GetGloveSave(2)->Unlock; }, true},
      {REWARD_TYPE::COLOR, 9, [this] { return data->GetColorSave(9)->Unlock; }, true},
      {REWARD_TYPE::DECAL, 3, [this] { return data->GetDecalSave(3)->Unlock; }, true},
      {REWARD_TYPE::KEYCHAIN, 2, [this] { return data->GetKeyChainSave(2)->Unlock; }, true},
  };
  for (const Case& c : cases) {
    // The receive screen opened by one row would otherwise still be up for the next.
    ui->GetUI<Orvane::ReceiveUI>()->gameObject()->SetActive(false);
    Orvane::RewardModel prize;
    prize.Type = c.type;
    // One value serves every row: gold uses it as the amount, while the unlocks are checked by
    // their target ID.
    prize.Value = 3;
    prize.TargetID = c.target;
    Orvane::UISpin::Grant(prize);
    data->Save();
    EXPECT_TRUE(c.paid()) << EnumName(c.type);
    Popup()->SetUp(prize);
    Popup()->OnClaim();
    Run(0.3f);
    EXPECT_EQ(Shown(ui->GetUI<Orvane::ReceiveUI>()), c.receiveScreen) << EnumName(c.type);
  }
}

}  // namespace
