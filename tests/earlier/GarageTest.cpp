/*
 * Drives the garage screen together with its bike and part lists, upgrade panel, stat panel, top
 * bar and money popup, and checks both the widgets and the player data behind them. SetUp adds the
 * screens, builds them and settles on a shown garage, so a test starts on the home panel and calls
 * OnOpenGarage to reach the bikes. Choices then go through a list's OnChooseItem and purchases
 * through the garage's buy buttons. Outcomes are read from the widgets, from player() and data,
 * and in places from Saved(), which shows that a change was also stored.
 */
#include <set>

#include "EarlierFixture.h"
#include "screens/UITop.h"
#include "screens_earlier/UIBikeFactor.h"
#include "screens_earlier/UIBikeList.h"
#include "screens_earlier/UIBikeUpgrade.h"
#include "screens_earlier/UIColorList.h"
#include "screens_earlier/UICustomItem.h"
#include "screens_earlier/UIGarage.h"
#include "screens_earlier/UIGarageLogic.h"
#include "screens_earlier/UIGloveList.h"
#include "screens_earlier/UIMoneyLack.h"

using Orvane::CUSTOM_STATE;
using Orvane::GARA_STATE;

namespace {

class GarageTest : public EarlierFixture {
 protected:
  void SetUp() override {
    garage = Add<Orvane::UIGarage>();
    moneyLack = Add<Orvane::UIMoneyLack>();
    top = Add<Orvane::UITop>();
    // The screens are added before this call and used after it; the pointers kept above are the
    // ones the tests reach into.
    BuildScreens();
    // The upgrade tests press buttons on bikeUp and expect the garage's stat panel and the money
    // popup to react, so the garage is registered as the receiver of upgrade results.
    upgrades->SetFeedback(garage);
    ui->ShowPopup<Orvane::UITop>(false);
    ShowAndSettle<Orvane::UIGarage>();
  }

  // Bikes have their own accessor while parts are looked up by state; returning the common base
  // lets a test treat both alike. The pointer is dereferenced unchecked, so pass a state that has
  // a list.
  Orvane::UICustomList& List(CUSTOM_STATE state) {
    return state == CUSTOM_STATE::Bike ? static_cast<Orvane::UICustomList&>(*garage->BikeList())
                                       : *garage->PartList(state);
  }
  // Gives a reference to the live model, so writing Unlock or a level through it changes what the
  // garage reads next. The id must exist, because the pointer is not checked.
  Orvane::BikeModel& Bike(int id) { return *data->GetBike(id); }
  bool RaceShown() { return Shown(garage->btnRace->gameObject()); }
  bool BuyShown() { return Shown(garage->btnBuy->gameObject()); }
  bool PriceShown() { return Shown(garage->txtPrice->gameObject()); }
  bool BackShown() { return Shown(top->btnBack->gameObject()); }

  Orvane::UIGarage* garage = nullptr;
  Orvane::UIMoneyLack* moneyLack = nullptr;
  Orvane::UITop* top = nullptr;
};

TEST_F(GarageTest, ChoosingALockedBikeShowsItsPriceAndAnOwnedOneBecomesTheCurrentBike) {
  garage->OnOpenGarage();
  // Bike 2 is still locked here, so choosing it is just a preview: its price and buy button
  // appear, but currentBike stays at 1.
  garage->BikeList()->OnChooseItem(2);
  EXPECT_TRUE(BuyShown());
  EXPECT_FALSE(RaceShown());
  EXPECT_TRUE(PriceShown());
  EXPECT_EQ(garage->txtPrice->text, std::to_string(Bike(2).Price));
  EXPECT_FALSE(Shown(garage->CustomBtns->parent())) << "a locked bike cannot be customised";
  EXPECT_EQ(player().currentBike, 1);

  // Unlocking the model directly leaves the purchase out, so the switch to bike 3 and its saving
  // must come from the choice alone.
  Bike(3).Unlock = true;
  garage->BikeList()->OnChooseItem(3);
  EXPECT_TRUE(RaceShown());
  EXPECT_FALSE(BuyShown());
  EXPECT_EQ(player().currentBike, 3);
  EXPECT_EQ(Saved()["currentBike"], 3);
}

TEST_F(GarageTest, ALockedBikeAboveThePlayerLevelGreysOutBothBuyButtons) {
  Bike(2).UserLevelRequire = 5;
  garage->OnOpenGarage();
  // The two levels sit on either side of the limit: 4 < 5 is blocked, while 5 < 5 is false, so
  // reaching the required level exactly is enough.
  for (int level : {4, 5}) {
    player().playerExpLv = level;
    // The choice is repeated after the level changes because it is the step that brings the label
    // and both buttons up to date.
    garage->BikeList()->OnChooseItem(2);
    const bool blocked = level < 5;
    EXPECT_EQ(Shown(garage->txtLevelRequire->gameObject()), blocked) << level;
    EXPECT_EQ(garage->txtLevelRequire->text, "player level 5");
    EXPECT_EQ(garage->btnBuy->interactable, !blocked);
    EXPECT_EQ(garage->btnBuy2->interactable, !blocked);
  }
}

TEST_F(GarageTest, BuyingABikeWithEnoughCashUnlocksItAndWithoutShowsTheMoneyPopup) {
  // With no level requirement, cash alone decides whether the purchase goes through.
  Bike(2).UserLevelRequire = 0;
  garage->OnOpenGarage();
  garage->BikeList()->OnChooseItem(2);
  // One unit short is the closest amount that must still be refused.
  player().currentCash = Bike(2).Price - 1;
  Click(garage->btnBuy.Get());
  Settle();
  EXPECT_FALSE(Bike(2).Unlock);
  EXPECT_TRUE(Shown(moneyLack->gameObject()));
  EXPECT_EQ(moneyLack->txtTitle->text, Orvane::UIMoneyLack::TitleFor("bike"));
  EXPECT_TRUE(Shown(garage->gameObject())) << "the popup shows over the garage";

  // The exact price must be accepted and leave 0. This attempt uses the second buy button, so both
  // buttons are shown to lead to the same purchase.
  player().currentCash = Bike(2).Price;
  Click(garage->btnBuy2.Get());
  EXPECT_TRUE(Bike(2).Unlock);
  EXPECT_EQ(player().currentCash, 0);
  EXPECT_EQ(player().currentBike, 2);
  EXPECT_TRUE(RaceShown());
  EXPECT_EQ(Saved()["currentBike"], 2);
}

// Paints are bought for the current bike; gloves once for the player.
TEST_F(GarageTest, APaintIsBoughtForTheCurrentBikeAndAGloveForEveryBike) {
  Bike(2).Unlock = true;
  player().currentCash = 100000;
  garage->OnOpenGarage();
  garage->ChangeUICustom(CUSTOM_STATE::Color);
  const int paint = 4;
  List(CUSTOM_STATE::Color).OnChooseItem(paint);
  EXPECT_TRUE(BuyShown());
  // The price comes from the list, so the expected balance holds for whatever the catalogue
  // charges.
  const int price = garage->PartList(CUSTOM_STATE::Color)->PriceOf(paint);
  Click(garage->btnBuy.Get());
  EXPECT_EQ(player().currentCash, 100000 - price);
  EXPECT_EQ(Bike(1).CurrentColor, paint);
  EXPECT_TRUE(data->GetColorSave(paint)->Unlock);
  EXPECT_FALSE(List(CUSTOM_STATE::Color).RowOf(paint)->Lock->activeSelf());

  // GetColorSave answers for the current bike: the same paint id that was unlocked for bike 1 is
  // locked once bike 2 is current.
  player().currentBike = 2;
  EXPECT_FALSE(data->GetColorSave(paint)->Unlock) << "another bike's paint stays locked";

  garage->ChangeUICustom(CUSTOM_STATE::Bike);
  garage->ChangeUICustom(CUSTOM_STATE::Glove);
  List(CUSTOM_STATE::Glove).OnChooseItem(3);
  Click(garage->btnBuy.Get());
  EXPECT_TRUE(data->GetGlove(3)->Unlock);
  EXPECT_EQ(player().currentGlove, 3);
  // The glove was bought while bike 2 was current; asking again with bike 1 current shows that its
  // unlock does not depend on the bike.
  player().currentBike = 1;
  EXPECT_TRUE(garage->PartList(CUSTOM_STATE::Glove)->IsUnlocked(*data, 3));
}

TEST_F(GarageTest, AnEntryTheCatalogueLacksIsNeitherChosenNorBought) {
  player().currentCash = 100000;
  garage->OnOpenGarage();
  garage->ChangeUICustom(CUSTOM_STATE::Glove);
  Orvane::UICustomList& gloves = List(CUSTOM_STATE::Glove);
  // Remembered so that a refused id can be shown to leave the earlier choice in place, rather than
  // clearing it.
  const int chosen = gloves.chooseId;
  gloves.OnChooseItem(99);
  EXPECT_EQ(gloves.chooseId, chosen);
  // After the refused choice the buy button must not charge for 99, nor for the glove that is
  // still chosen.
  Click(garage->btnBuy.Get());
  EXPECT_EQ(player().currentCash, 100000);
}

TEST_F(GarageTest, ListsAreFilledOnceAndRefreshedAfterwards) {
  const size_t bikes = data->GetBikeList()->size();
  for (int i = 0; i < 3; ++i) garage->OnOpenGarage();
  EXPECT_EQ(List(CUSTOM_STATE::Bike).Rows().size(), bikes);
  // The row count alone would miss one bike listed twice and another left out; a set of ids
  // shrinks on a duplicate, so both sizes must match the catalogue.
  std::set<int> ids;
  for (Orvane::UICustomItem* row : List(CUSTOM_STATE::Bike).Rows()) ids.insert(row->entryId);
  EXPECT_EQ(ids.size(), bikes);
  EXPECT_EQ(List(CUSTOM_STATE::Bike).RowOf(2)->Id->text, "2/" + std::to_string(bikes));
}

TEST_F(GarageTest, TheCustomiseStatesShowTheirPartAndLightTheirButton) {
  garage->OnOpenGarage();
  EXPECT_EQ(garage->garaState, GARA_STATE::Custom);
  EXPECT_EQ(garage->curCus, CUSTOM_STATE::Bike);
  garage->ChangeUICustom(CUSTOM_STATE::Decal);
  EXPECT_EQ(garage->txtCusName->text, "Decal");
  EXPECT_TRUE(Shown(garage->CustomName.Get()));
  EXPECT_FALSE(Shown(garage->BikeInfo.Get()));
  // Decal is child 3 among the lists but child 2 among the buttons below, so the two indexes must
  // not be merged. The lit mark of a button is its first child.
  for (size_t i = 0; i < garage->CustomList->childCount(); ++i) {
    EXPECT_EQ(Shown(garage->CustomList->GetChild(i)), i == 3) << i;
  }
  for (size_t i = 0; i < garage->CustomBtns->childCount(); ++i) {
    EXPECT_EQ(garage->CustomBtns->GetChild(i)->GetChild(0)->activeSelf(), i == 2) << i;
  }
}

TEST_F(GarageTest, ABikeWithoutDecalsRefusesTheDecalList) {
  Bike(1).isNotUseDecal = true;
  garage->OnOpenGarage();
  // The refusal leaves the bike list open and explains itself in a toast, so curCus must not have
  // moved to Decal.
  garage->ChangeUICustom(CUSTOM_STATE::Decal);
  EXPECT_EQ(garage->curCus, CUSTOM_STATE::Bike);
  EXPECT_EQ(toast->message->text, "This bike does not use decal !");
}

TEST_F(GarageTest, BackStepsFromAListToTheBikesAndThenHome) {
  garage->OnOpenGarage();
  garage->ChangeUICustom(CUSTOM_STATE::Color);
  // Choosing a paint can put the buy button in place of the race button; stepping back has to
  // restore the race button along with the bike list.
  List(CUSTOM_STATE::Color).OnChooseItem(5);
  garage->OnBack();
  EXPECT_EQ(garage->curCus, CUSTOM_STATE::Bike);
  EXPECT_TRUE(RaceShown());
  garage->OnBack();
  EXPECT_EQ(garage->garaState, GARA_STATE::Home);
  EXPECT_EQ(garage->curCus, CUSTOM_STATE::None);
  EXPECT_TRUE(Shown(garage->HomeBtns.Get()));
}

TEST_F(GarageTest, BackDoesNothingWhileTheGarageIsHidden) {
  garage->OnOpenGarage();
  garage->ChangeUICustom(CUSTOM_STATE::Color);
  garage->Hide();
  // The hide has to finish before OnBack is called, otherwise the garage could still count as
  // shown.
  Settle();
  garage->OnBack();
  EXPECT_EQ(garage->curCus, CUSTOM_STATE::Color);
}

TEST_F(GarageTest, TheTopBarBackButtonShowsOffTheHomePanelAndStepsTheGarageBack) {
  ASSERT_TRUE(Shown(top->gameObject()));
  EXPECT_FALSE(BackShown()) << "home panel";
  garage->OnOpenGarage();
  EXPECT_TRUE(BackShown());
  garage->ChangeUICustom(CUSTOM_STATE::Color);
  List(CUSTOM_STATE::Color).OnChooseItem(5);
  Click(top->btnBack.Get());
  EXPECT_EQ(garage->curCus, CUSTOM_STATE::Bike);
  EXPECT_TRUE(RaceShown());
  EXPECT_TRUE(BackShown());
  Click(top->btnBack.Get());
  EXPECT_EQ(garage->garaState, GARA_STATE::Home);
  EXPECT_EQ(garage->curCus, CUSTOM_STATE::None);
  EXPECT_FALSE(BackShown());
}

TEST_F(GarageTest, TheTopBarBackButtonLeavesWithTheGarage) {
  garage->OnOpenGarage();
  ASSERT_TRUE(BackShown());
  // Hiding the garage removes the back button but leaves the bar itself up.
  garage->Hide();
  Settle();
  EXPECT_TRUE(Shown(top->gameObject()));
  EXPECT_FALSE(BackShown());
}

TEST_F(GarageTest, EachShowStartsOnTheHomePanel) {
  garage->OnOpenGarage();
  // The garage is hidden while the bikes are open, so the next show proves that it starts from
  // Home instead of resuming there.
  garage->Hide();
  Settle();
  ShowAndSettle<Orvane::UIGarage>();
  EXPECT_EQ(garage->garaState, GARA_STATE::Home);
  EXPECT_TRUE(Shown(garage->HomeBtns.Get()));
  EXPECT_FALSE(Shown(garage->CustomList.Get()));
}

TEST_F(GarageTest, TheBadgesFollowTheDailyState) {
  // The flags record what is already done: a true isDailySpin turns its badge off, and a false
  // dailyReward turns its badge on.
  player().isDailySpin = true;
  player().dailyReward = false;
  garage->garaLogic->CheckToolTip();
  EXPECT_FALSE(garage->TTFreeSpin->activeSelf());
  EXPECT_TRUE(garage->TTDailyReward->activeSelf());
  EXPECT_FALSE(garage->TTDailyQuest->activeSelf()) << "no quest screen, no badge";
}

TEST_F(GarageTest, TheStatPanelShowsTheTopSpeedTheRideUses) {
  Orvane::BikeModel& bike = Bike(1);
  // Power is raised and speed left at 0 to show which level counts: the top speed is SpeedBase
  // plus 2 times PowerUpPerLv.
  bike.CurLvPower = 2;
  bike.CurLvSpeed = 0;
  garage->bikefactor->SetBikeInfo(1);
  EXPECT_EQ(garage->bikefactor->txtMaxSpeed->text,
            std::to_string(UpgradeBikeManager::CurBikeFactor(bike, UPGRADE_TYPE::MaxSpeed)));
  const Orvane::UIBikeFactor::Stats stats = Orvane::UIBikeFactor::StatsOf(bike);
  EXPECT_EQ(stats.maxSpeed, bike.SpeedBase + 2 * bike.PowerUpPerLv);
  EXPECT_LE(stats.maxSpeed, garage->bikefactor->mMaxSpeed) << "the bar never passes its end";
  EXPECT_LE(stats.power, garage->bikefactor->mPower);
}

TEST_F(GarageTest, TheSpeedUpgradeRaisesTheSpeedLevelAndLeavesTheTopSpeed) {
  player().currentCash = 100000;
  garage->OnOpenGarage();
  garage->ChangeUICustom(CUSTOM_STATE::Upgrade);
  eng.Step(kFrame);
  // Kept as text before the clicks, so that the speed upgrade can be shown to leave it alone and
  // the power upgrade to change it.
  const std::string topSpeed = garage->bikefactor->txtMaxSpeed->text;
  Click(garage->bikeUp->btnMaxSpeed.Get());
  EXPECT_EQ(Bike(1).CurLvSpeed, 1);
  EXPECT_EQ(garage->bikeUp->txtCurMaxSpeedlv->text, "1/" + std::to_string(Bike(1).MaxLvUpgrade));
  EXPECT_EQ(garage->bikefactor->txtMaxSpeed->text, topSpeed);
  Click(garage->bikeUp->btnPower.Get());
  EXPECT_EQ(Bike(1).CurLvPower, 1);
  EXPECT_NE(garage->bikefactor->txtMaxSpeed->text, topSpeed);
}

TEST_F(GarageTest, AnUpgradeWithoutCashShowsTheMoneyPopupForTheUpgrade) {
  garage->OnOpenGarage();
  garage->ChangeUICustom(CUSTOM_STATE::Upgrade);
  eng.Step(kFrame);
  Click(garage->bikeUp->btnPower.Get());
  Settle();
  EXPECT_EQ(Bike(1).CurLvPower, 0);
  EXPECT_TRUE(Shown(moneyLack->gameObject()));
  EXPECT_EQ(moneyLack->txtTitle->text, Orvane::UIMoneyLack::TitleFor("upgrade"));
  Click(moneyLack->btnNo.Get());
  Settle();
  EXPECT_FALSE(Shown(moneyLack->gameObject()));
}

TEST_F(GarageTest, TheFreeCashAdPaysOnlyWhenEarned) {
  garage->GetCashAds();
  // Enough time passes for a reward to arrive, so a balance of 0 means that none was granted.
  Step(7);
  EXPECT_EQ(player().currentCash, 0) << "no ad was ready";
  StartRegularAds();
  garage->GetCashAds();
  // Asking for the ad pays nothing by itself; the cash comes later, once the ad has run its
  // course, and is saved as well.
  EXPECT_EQ(player().currentCash, 0);
  Step(7);
  EXPECT_EQ(player().currentCash, Orvane::UIGarage::kAdsCash);
  EXPECT_EQ(Saved()["currentCash"], Orvane::UIGarage::kAdsCash);
}

}  // namespace
