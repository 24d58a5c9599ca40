/*
 * Tests the reward calendar in process: what it shows for each login day, and what a claim changes
 * in the record, on the screens and on disk. Each test sets fields of the live record first and
 * shows the calendar afterwards, because the marks are expected to follow the record at the time
 * of showing. Days 1 to 5 are read from the day cards, while the bike day has a panel of its own.
 */
#include "DailyLoopFixture.h"
#include "screens/DailyRewardItem.h"

using Orvane::DailyRewardItem;
using Orvane::DailyRewardsUI;

namespace {

class DailyRewardsTest : public DailyLoopFixture {
 protected:
  DailyRewardItem& Card(int day) {
    // Days count from 1 and children from 0, so day 3 is child 2. The day must have a card with
    // this component, since the result is dereferenced unchecked; the bike day has no card to ask
    // for.
    return *daily->ListReward->children()[static_cast<size_t>(day - 1)]->GetComponent<DailyRewardItem>();
  }
  // An unset reference counts as inactive. The object's own flag is read, so a card's tick can
  // still be checked after the calendar itself has been hidden.
  static bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  // Each card's mark: 'v' claimed, 'T' today, '.' neither.
  std::string Marks() {
    std::string marks;
    // The tick is looked at first, so a card with both marks would read as claimed. Day 3 not yet
    // claimed gives "vvT..": two past days, today, and two to come.
    for (int day = 1; day <= 5; ++day) marks += Active(Card(day).Tick) ? 'v' : Active(Card(day).Today) ? 'T' : '.';
    return marks;
  }
};

TEST_F(DailyRewardsTest, TheCalendarShowsEachDayState) {
  struct Case {
    int dayLogin;
    bool claimed;
    std::string marks;
    bool claimArea;
    bool todayBike;
    bool tickBike;
  };
  const Case cases[] = {
      {1, false, "T....", true, false, false}, {3, false, "vvT..", true, false, false},
      {3, true, "vvv..", false, false, false}, {5, true, "vvvvv", false, false, false},
      {6, false, "vvvvv", true, true, false},  {6, true, "vvvvv", false, false, true},
      {7, false, "vvvvv", false, false, true},  // past the calendar's end nothing can be claimed
  };
  // Puts the calendar past its first showing, which has its own rule about the close button.
  player().UnlockBikeFirst = true;
  for (const Case& c : cases) {
    player().dayLogin = c.dayLogin;
    player().dailyReward = c.claimed;
    player().dailyRewardShow = c.claimed;
    ShowAndSettle(daily);
    SCOPED_TRACE("day " + std::to_string(c.dayLogin) + (c.claimed ? " claimed" : ""));
    EXPECT_EQ(Marks(), c.marks);
    EXPECT_EQ(Active(daily->Claim), c.claimArea);
    EXPECT_EQ(DailyRewardsUI::ClaimPossible(*data), c.claimArea);
    EXPECT_EQ(Active(daily->TodayBike), c.todayBike);
    EXPECT_EQ(Active(daily->TickBike), c.tickBike);
    // The screen is hidden again so that the next case goes through a complete Show with the new
    // record.
    daily->Hide();
    Settle();
  }
}

TEST_F(DailyRewardsTest, TheDayCardsAndTheBikePanelShowTheCatalogue) {
  player().UnlockBikeFirst = true;
  ShowAndSettle(daily);
  EXPECT_EQ(Card(1).Name->text, "1");
  EXPECT_EQ(Card(3).Value->text, "1,500");
  EXPECT_FALSE(Card(3).BikeInfo->activeSelf());
  // The expected bike is looked up through the bike day's reward, so these checks follow the
  // catalogue if another bike is put there.
  const Orvane::BikeModel* bike = data->GetBike(data->GetDailyReward(DailyRewardsUI::kBikeDay)->TargetID);
  ASSERT_NE(bike, nullptr);
  EXPECT_EQ(daily->txtBikeName->text, bike->Name);
  EXPECT_EQ(daily->txtBikeSpeedBase->text, std::to_string(bike->SpeedBase));
  ASSERT_EQ(daily->stars->star.size(), 5u);
  // A bike with 3 stars must show three "star" sprites followed by two "dot" sprites.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(daily->stars->star[i]->sprite, i < bike->Star ? "star" : "dot");
}

TEST_F(DailyRewardsTest, TheFirstShowingCanOnlyBeLeftByClaiming) {
  ShowAndSettle(daily);
  EXPECT_FALSE(daily->btnClose->gameObject()->activeSelf());
  // The flag is already in the save file once the screen has been shown, before the claim is made.
  EXPECT_TRUE(Saved().UnlockBikeFirst);
  Click(daily->btnClaim.Get());
  Settle();
  ShowAndSettle(daily);
  EXPECT_TRUE(daily->btnClose->gameObject()->activeSelf());
}

TEST_F(DailyRewardsTest, AClaimGrantsTheDaysRewardOnceAndIsSavedWithIt) {
  player().UnlockBikeFirst = true;
  player().dayLogin = 3;
  const int cashBefore = player().currentCash;
  ShowAndSettle(daily);
  // Moves the clock away from the time of loading, so the lastClaim check below can only match a
  // time taken at the claim.
  clock.AdvanceSeconds(3600);
  Click(daily->btnClaim.Get());
  Click(daily->btnClaim.Get());  // a second tap in the same frame
  // Calling the handler directly bypasses the button, so the claim has to be refused by the
  // handler's own check and not just by a disabled button.
  daily->OnClaim();              // and one more while the screen hides
  Settle();
  EXPECT_EQ(player().currentCash, cashBefore + 1500);
  EXPECT_TRUE(Active(Card(3).Tick));
  EXPECT_FALSE(daily->gameObject()->activeSelf());
  EXPECT_TRUE(receive->gameObject()->activeSelf());
  EXPECT_EQ(receive->rewardValueText->text, "x1,500");
  const Orvane::PlayerModel saved = Saved();
  EXPECT_EQ(saved.currentCash, cashBefore + 1500);
  EXPECT_TRUE(saved.dailyReward);
  EXPECT_TRUE(saved.dailyRewardShow);
  EXPECT_EQ(saved.lastClaim, clock.NowTicks());
}

TEST_F(DailyRewardsTest, TheBikeDayUnlocksTheBikeAndMarksThePanelClaimed) {
  player().UnlockBikeFirst = true;
  player().dayLogin = DailyRewardsUI::kBikeDay;
  const int bikeId = data->GetDailyReward(DailyRewardsUI::kBikeDay)->TargetID;
  // The bike must start locked, or finding it unlocked below would prove nothing about the claim.
  ASSERT_FALSE(data->GetBike(bikeId)->Unlock);
  ShowAndSettle(daily);
  EXPECT_TRUE(Active(daily->TodayBike));
  Click(daily->btnClaim.Get());
  Settle();
  EXPECT_TRUE(data->GetBike(bikeId)->Unlock);
  EXPECT_TRUE(Active(daily->TickBike));
  EXPECT_FALSE(Active(daily->TodayBike));
}

// The offset depends on the number of digits: -40 for one, -80 for two, -90 for three and -120 for
// four. The pairs 9 and 10, 99 and 100, 999 and 1000 pin down both sides of each change.
TEST(DailyRewardItemTest, TheIconSitsLeftOfTheAmountByItsWidth) {
  const std::pair<int, float> cases[] = {{0, -40},   {5, -40},   {9, -40},   {10, -80},    {50, -80},   {99, -80},
                                         {100, -90}, {500, -90}, {999, -90}, {1000, -120}, {5000, -120}};
  for (const auto& [value, x] : cases) EXPECT_EQ(DailyRewardItem::IconX(value), x) << value;
}

}  // namespace
