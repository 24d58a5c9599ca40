/*
 * Tests the prize spin from the bare weighted draw up to whole spins driven by clicks and stepped
 * time. A spin draws a reward ID, slides the strip until that card is at the marker, and later
 * looks the ID up again in spinData->listItems to hand the prize over. Because the list is read at
 * several moments, the tests edit it before showing, after showing or in mid-spin, depending on
 * which stage they aim at.
 */
#include <set>

#include "DailyLoopFixture.h"
#include "screens/SpinItem.h"

using Orvane::RewardModel;
using Orvane::SpinItem;
using Orvane::SpinUI;

namespace {

class SpinTest : public DailyLoopFixture {
 protected:
  // True means the first spin is already behind the player. With false the draw is fixed on the
  // glove, so tests that want a known prize set it back.
  SpinTest() { player().isFirstSpin = true; }

  // Returns null when no card carries the ID. The callers use the result at once, so they must
  // pass an ID that is on the strip.
  const SpinItem* CardOf(int rewardId) {
    for (const auto& card : spin->spinItems) {
      auto* item = card->GetComponent<SpinItem>();
      if (item->rewardID == rewardId) return item;
    }
    return nullptr;
  }
  float XOf(int rewardId) { return CardOf(rewardId)->GetComponent<engine::RectTransform>()->anchoredPosition().x; }
  bool Interactable() { return spin->btnSpin->interactable && spin->btnAds->interactable; }

  engine::LogCapture logs;
};

RewardModel Weighted(int id, float rate) {
  RewardModel record;
  record.ID = id;
  record.Type = REWARD_TYPE::CASH;
  record.RewardRate = rate;
  return record;
}

TEST(SpinDrawTest, TheWeightedWalkPicksTheFirstRecordWhoseRunningSumReachesTheDraw) {
  const std::vector<RewardModel> records = {Weighted(1, 1), Weighted(2, 1), Weighted(3, 2)};
  // The running sums are 1, 2 and 4. A draw of 1.5 passes the first and stops at the second, index
  // 1; a draw equal to a sum, such as 2, stays with that record. 4.5 lies beyond the total and
  // falls to the last one.
  const std::pair<float, size_t> cases[] = {{0, 0}, {1, 0}, {1.5f, 1}, {2, 1}, {2.01f, 2}, {4, 2}, {4.5f, 2}};
  for (const auto& [r, index] : cases) EXPECT_EQ(SpinUI::PickByWeight(records, r), index) << r;
}

TEST_F(SpinTest, WeightsOfZeroDrawUniformlyAndTheFirstSpinEverDrawsTheGlove) {
  // The fixed seed makes the 100 draws below the same on each run.
  engine::Random source(7);
  spin->random = &source;
  ShowAndSettle(spin);
  // Replaced only after the screen is shown, because showing it can rewrite record types in the
  // list, as with the owned bike below.
  spin->spinData->listItems = {Weighted(1, 0), Weighted(2, 0), Weighted(3, 0)};
  std::set<int> drawn;
  // With all weights 0, a weighted walk would stop at the first record and give ID 1 each time.
  // Seeing all three IDs shows that the draw is uniform instead.
  for (int i = 0; i < 100; ++i) drawn.insert(spin->RandomReward());
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));

  player().isFirstSpin = false;
  // Index 2 holds ID 3, so the ten draws must all return 3 although the weights are still equal.
  spin->spinData->listItems[2].Type = REWARD_TYPE::GLOVE;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(spin->RandomReward(), 3);
}

TEST_F(SpinTest, TheStripIsBuiltFromTheDataWithTheFirstSpinAndOwnedBikeRules) {
  player().isFirstSpin = false;
  ShowAndSettle(spin);
  // A reference, so the checks after the second showing see the types as rewritten by then.
  const auto& records = spin->spinData->listItems;
  ASSERT_EQ(spin->spinItems.size(), records.size());
  EXPECT_EQ(spin->itemCount, static_cast<int>(records.size()));
  EXPECT_EQ(records[1].Type, REWARD_TYPE::GLOVE);
  EXPECT_EQ(records[3].Type, REWARD_TYPE::BIKE);
  EXPECT_TRUE(CardOf(records[3].ID)->bgBike->gameObject()->activeSelf());
  EXPECT_EQ(spin->spinItems[2]->gameObject()->name(), "SpinItem_GOLD_2");
  // Cards stand one itemWidth apart starting from centerX, which puts index 2 two widths to the
  // right.
  EXPECT_EQ(spin->spinItems[2]->anchoredPosition(), engine::Vec2(spin->centerX + 2 * spin->itemWidth, spin->itemY));
  EXPECT_TRUE(spin->btnSpin->gameObject()->activeSelf());
  EXPECT_FALSE(spin->btnAds->gameObject()->activeSelf());
  spin->Hide();
  Settle();

  // Owning the bike that the record points to turns the record into 20 gold the next time the
  // strip is built.
  data->UnlockBike(records[3].TargetID);
  ShowAndSettle(spin);
  EXPECT_EQ(records[3].Type, REWARD_TYPE::GOLD);
  EXPECT_TRUE(CardOf(records[3].ID)->bgCash->gameObject()->activeSelf());
  EXPECT_EQ(CardOf(records[3].ID)->txtValue->text, "20");
}

TEST_F(SpinTest, ASpinRunsItsTimelineAndHandsThePrizeOverOnce) {
  player().isFirstSpin = false;
  ShowAndSettle(spin);
  // Both values are read before the spin, since handing the prize over changes this record.
  const int gloveId = spin->spinData->listItems[1].ID;
  const int gloveTarget = spin->spinData->listItems[1].TargetID;
  Click(spin->btnSpin.Get());
  EXPECT_TRUE(spin->isSpinning);
  EXPECT_FALSE(spin->btnClose->gameObject()->activeSelf());
  EXPECT_FALSE(Interactable());
  EXPECT_FALSE(player().isDailySpin) << "the free spin is used up only when the prize is handed over";
  // At 2.7 s the card is at the marker but the spin still counts as running. It has ended by 3.3
  // s, and the receive screen is open by 3.8 s.
  Step(2.0f + 0.5f + 0.15f + 0.05f);
  EXPECT_EQ(spin->rewwardID, gloveId);
  EXPECT_NEAR(XOf(gloveId), SpinUI::kMarkerX, 0.5f);
  EXPECT_TRUE(spin->isSpinning);
  Step(0.6f);
  EXPECT_FALSE(spin->isSpinning);
  EXPECT_TRUE(Interactable());
  EXPECT_FALSE(receive->gameObject()->activeSelf());
  Step(0.5f);
  EXPECT_TRUE(receive->gameObject()->activeSelf());
  EXPECT_EQ(receive->reward.ID, gloveId);
  EXPECT_TRUE(spin->btnClose->gameObject()->activeSelf());
  EXPECT_TRUE(data->GetGlove(gloveTarget)->Unlock);
  EXPECT_TRUE(player().isDailySpin);
  EXPECT_TRUE(player().isFirstSpin);
  EXPECT_EQ(spin->spinData->listItems[1].Type, REWARD_TYPE::CASH) << "the glove pays cash from now on";
  EXPECT_TRUE(spin->btnAds->gameObject()->activeSelf());
  EXPECT_FALSE(spin->btnSpin->gameObject()->activeSelf());
  const Orvane::PlayerModel saved = Saved();
  EXPECT_TRUE(saved.isDailySpin);
  EXPECT_TRUE(saved.isFirstSpin);
}

TEST_F(SpinTest, HidingMidSpinLosesNothingAndRestoresTheButtons) {
  ShowAndSettle(spin);
  const int cash = player().currentCash;
  const int gold = player().currentGold;
  Click(spin->btnSpin.Get());
  Step(1);
  spin->Hide();
  Settle();
  EXPECT_FALSE(spin->isSpinning);
  EXPECT_TRUE(spin->btnClose->gameObject()->activeSelf());
  EXPECT_TRUE(Interactable());
  // This runs past the 3.8 s at which a full spin has handed over its prize, so a timeline that
  // survived Hide would show up here.
  Step(3);
  EXPECT_FALSE(receive->gameObject()->activeSelf());
  EXPECT_EQ(player().currentCash, cash);
  EXPECT_EQ(player().currentGold, gold);
  EXPECT_FALSE(player().isDailySpin);
  ShowAndSettle(spin);
  EXPECT_TRUE(spin->btnSpin->gameObject()->activeSelf()) << "today's free spin is still there";
}

TEST_F(SpinTest, APrizeThatNoLongerMatchesARecordShowsTheReceiveScreenEmpty) {
  ShowAndSettle(spin);
  const int cash = player().currentCash;
  Click(spin->btnSpin.Get());
  // After 2.5 s the prize is drawn but not yet handed over. Shifting the IDs now leaves the drawn
  // one without a record.
  Step(2.5f);
  for (RewardModel& record : spin->spinData->listItems) record.ID += 100;
  Step(1.5f);
  EXPECT_TRUE(logs.Contains("Failed to find selected reward data!"));
  EXPECT_TRUE(receive->gameObject()->activeSelf());
  EXPECT_EQ(receive->reward.Type, REWARD_TYPE::NONE);
  EXPECT_FALSE(receive->rewardValueText->gameObject()->activeSelf());
  EXPECT_EQ(player().currentCash, cash);
  EXPECT_TRUE(spin->btnClose->gameObject()->activeSelf());
}

TEST_F(SpinTest, RulesNamingMissingRecordsAreSkippedAndBadDataLeavesTheStripEmpty) {
  // Leaves only index 0, so the rules for the glove at index 1 and the bike at index 3 have no
  // record to act on.
  spin->spinData->listItems.resize(1);
  ShowAndSettle(spin);
  EXPECT_EQ(spin->spinItems.size(), 1u);
  spin->Hide();
  Settle();
  // An ID of 0 counts as invalid and stops the strip from being built.
  spin->spinData->listItems[0].ID = 0;
  ShowAndSettle(spin);
  EXPECT_TRUE(logs.Contains("SpinData item at index 0 has invalid ID: 0"));
  EXPECT_TRUE(logs.Contains("Invalid spin data, cannot initialize spin items!"));
}

TEST_F(SpinTest, AnAdSpinStartsOnlyWhenTheAdIsEarned) {
  // The free spin of the day is marked as used, which brings up the ad button in place of the spin
  // button.
  player().isDailySpin = true;
  ShowAndSettle(spin);
  EXPECT_TRUE(spin->btnAds->gameObject()->activeSelf());
  Click(spin->btnAds.Get());
  Step(0.5f);
  EXPECT_FALSE(spin->isSpinning) << "no rewarded ad was ready, so none was earned";
  // Called directly to start the spin as an earned ad would.
  spin->OnAdsSpin();
  EXPECT_TRUE(spin->isSpinning);
  Step(4);
  EXPECT_TRUE(receive->gameObject()->activeSelf());
}

}  // namespace
