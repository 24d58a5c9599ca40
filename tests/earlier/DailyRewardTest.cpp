/*
 * Checks the daily reward calendar from the player's login day through to the payment. A test sets
 * dayLogin, shows the screen, claims by button or direct call, and compares the rows, balances,
 * flags and save. The last two tests skip the calendar and hand item rewards to EarlierUi::Grant,
 * which brings up the receive screen. Days count from 1, while the rows in the list count from 0.
 */
#include "EarlierFixture.h"
#include "screens/ReceiveUI.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIDailyRItem.h"
#include "screens_earlier/UIDailyReward.h"

namespace {

class DailyRewardTest : public EarlierFixture {
 protected:
  void SetUp() override {
    screen = Add<Orvane::UIDailyReward>();
    // The receive screen has to be added before BuildScreens; the item reward tests expect it to
    // open.
    receive = Add<Orvane::ReceiveUI>();
    BuildScreens();
  }

  // Day 1 is child 0. Day 0 would wrap to a huge index in the cast, so days start at 1.
  Orvane::UIDailyRItem& Row(int day) {
    return *screen->ListReward->GetChild(static_cast<size_t>(day - 1))->GetComponent<Orvane::UIDailyRItem>();
  }
  // Dereferences the lookup, so the day must exist; past the last one GetDailyReward gives null.
  const Orvane::RewardModel& Reward(int day) { return *data->GetDailyReward(day); }

  Orvane::UIDailyReward* screen = nullptr;
  Orvane::ReceiveUI* receive = nullptr;
};

TEST_F(DailyRewardTest, TodayIsTheLoginDayAndBeyondTheCalendarTheLastDay) {
  // Day 2 lies inside the calendar. Day 40 is meant to lie beyond it, where today becomes
  // maxDaily.
  for (int dayLogin : {2, 40}) {
    player().dayLogin = dayLogin;
    ShowAndSettle<Orvane::UIDailyReward>();
    const int today = std::min(dayLogin, screen->maxDaily);
    EXPECT_EQ(screen->curDay, today);
    for (int day = 1; day <= screen->maxDaily; ++day) {
      EXPECT_EQ(Shown(Row(day).Today.Get()), day == today) << day;
      // Only earlier days are ticked: on day 2, row 1 has the tick and row 2 the today mark.
      EXPECT_EQ(Shown(Row(day).Tick.Get()), day < today) << day;
    }
    EXPECT_TRUE(Shown(screen->Claim.Get()));
    EXPECT_FALSE(Shown(screen->Close.Get()));
    // The screen is closed so that the next pass opens it afresh with the other login day.
    screen->Hide();
    Settle();
  }
}

TEST_F(DailyRewardTest, AClaimPaysTodayOnceTicksItAndGoesToTheMainMenu) {
  player().dayLogin = 1;
  ShowAndSettle<Orvane::UIDailyReward>();
  Click(screen->btnClaim.Get());
  // Click drops a press on a button that is not interactable, so this covers a quick second tap.
  Click(screen->btnClaim.Get());
  // Calling the handler directly bypasses the button, so the claim itself must refuse a second
  // payment.
  screen->OnClaim();
  EXPECT_EQ(player().currentCash, Reward(1).Value) << "paid once";
  EXPECT_TRUE(player().dailyReward);
  EXPECT_TRUE(player().dailyRewardShow);
  EXPECT_GT(player().lastClaim, 0);
  EXPECT_FALSE(screen->btnClaim->interactable);
  EXPECT_FALSE(screen->btnClaim2X->interactable);
  Settle();
  EXPECT_EQ(Orvane::GameStateManager::Instance()->curState, Orvane::GAME_STATE::Garage);
  nlohmann::json saved = Saved();
  EXPECT_EQ(saved["currentCash"], Reward(1).Value);
  EXPECT_EQ(saved["dailyReward"], true);

  // Reopened after the claim, the row trades its today mark for a tick, and the screen offers
  // Close in place of Claim.
  ShowAndSettle<Orvane::UIDailyReward>();
  EXPECT_TRUE(Shown(Row(1).Tick.Get()));
  EXPECT_FALSE(Shown(Row(1).Today.Get()));
  EXPECT_FALSE(Shown(screen->Claim.Get()));
  EXPECT_TRUE(Shown(screen->Close.Get()));
}

TEST_F(DailyRewardTest, TheDoubleClaimPaysTwiceOnceTheAdIsEarnedAndNotAgain) {
  StartRegularAds();
  player().dayLogin = 2;
  ShowAndSettle<Orvane::UIDailyReward>();
  Click(screen->btnClaim2X.Get());
  EXPECT_FALSE(player().dailyReward) << "nothing before the ad has run";
  EXPECT_EQ(ads->rewardPlacement, "X2_DAILY_REWARD");
  Step(7);
  // Day 2 pays into currentGold, unlike day 1, which pays cash.
  EXPECT_EQ(player().currentGold, 2 * Reward(2).Value);
  EXPECT_TRUE(player().dailyReward);
  // A plain claim after the doubled one must add nothing, so the total stays at twice the value.
  screen->OnClaim();
  EXPECT_EQ(player().currentGold, 2 * Reward(2).Value) << "today is taken";
}

TEST_F(DailyRewardTest, TheBikeDayUnlocksItsBikeAndShowsItsPicture) {
  int bikeDay = 0;
  // Walks the days until the lookup returns null. If several days give a bike, the last one is
  // used.
  for (int day = 1; data->GetDailyReward(day); ++day) {
    if (Reward(day).Type == REWARD_TYPE::BIKE) bikeDay = day;
  }
  ASSERT_GT(bikeDay, 0);
  const Orvane::BikeModel* bike = data->GetBike(Reward(bikeDay).TargetID);
  ASSERT_NE(bike, nullptr);
  // The bike must start locked, or the check after the claim would prove nothing.
  ASSERT_FALSE(bike->Unlock);
  player().dayLogin = bikeDay;
  ShowAndSettle<Orvane::UIDailyReward>();
  EXPECT_EQ(screen->imgBikeThumb->sprite, bike->Thumb);
  EXPECT_EQ(Row(bikeDay).Thumb->sprite, bike->Thumb);
  // A bike has a picture instead of an amount, so the value label is hidden.
  EXPECT_FALSE(Shown(Row(bikeDay).Value->gameObject()));
  Click(screen->btnClaim.Get());
  EXPECT_TRUE(data->GetBike(Reward(bikeDay).TargetID)->Unlock);
}

TEST_F(DailyRewardTest, ARewardTheRewardManagerCannotPayGoesThroughTheReceiveScreen) {
  Orvane::RewardModel glove{.ID = 1, .TargetID = 2, .Type = REWARD_TYPE::GLOVE, .Value = 1};
  EXPECT_TRUE(Orvane::EarlierUi::Grant(glove, 1));
  Settle();
  EXPECT_TRUE(Shown(receive->gameObject()));
}

// A quest or level that pays two items hands both over at once: the second arrives while the receive
// screen still animates in, and is unlocked and saved all the same.
TEST_F(DailyRewardTest, ItemRewardsHandedOverBackToBackAreAllUnlockedAndSaved) {
  Orvane::RewardModel decal{.ID = 1, .TargetID = 3, .Type = REWARD_TYPE::DECAL, .Value = 1};
  Orvane::RewardModel keyChain{.ID = 2, .TargetID = 2, .Type = REWARD_TYPE::KEYCHAIN, .Value = 1};
  EXPECT_TRUE(Orvane::EarlierUi::Grant(decal, 1));
  EXPECT_TRUE(Orvane::EarlierUi::Grant(keyChain, 1));
  // Checked before any frame is stepped, so the unlocks must not wait for the receive screen's
  // animation.
  EXPECT_TRUE(data->GetDecalSave(3)->Unlock);
  EXPECT_TRUE(data->GetKeyChainSave(2)->Unlock);
  Settle();
  EXPECT_TRUE(Shown(receive->gameObject()));
}

}  // namespace
