/*
 * Checks the pick-ups of an endless ride: the weighted draw, where an item is placed and when it
 * leaves, the letters of a word, and what contact pays. The fixture starts a ride without traffic,
 * and SpawnOne narrows the draw to one kind, asks the spawner for an item and hands back a live
 * one. The tests then move that item, run frames over it or call its OnCollide by hand. Spawner
 * and letter manager work together through isSpawn, which is up while a letter is on the road.
 */
#include <gtest/gtest.h>

#include "RideSandbox.h"
#include "engine/core/GameObject.h"
#include "ride/BikeController.h"
#include "ride/Const.h"
#include "ride/LevelController.h"
#include "ride/RideExtras.h"
#include "ride/endless/CashItemEL.h"
#include "ride/endless/ELItemSpawnController.h"
#include "ride/endless/ItemEndless.h"
#include "ride/endless/LetterManager.h"
#include "ride/endless/TextItemEL.h"
#include "ride/progression/IngameCalculator.h"

using Orvane::ItemEndlessModel;

namespace {

// An endless ride with the pick-ups switched on, the traffic off the road and the bike at speed.
class EndlessPickUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the ride starts: without this extra isPlay and isEndless stay false, as the idle
    // test at the end shows, and the asserts below would fail.
    ride.eng.Get<RideExtras>().pickups = true;
    ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::ENDLESS));
    ride.ClearTraffic();
    ride.Run(0.1f);
    ASSERT_TRUE(spawner().isPlay);
    ASSERT_TRUE(spawner().isEndless);
  }

  ELItemSpawnController& spawner() { return *ELItemSpawnController::Instance(); }
  LetterManager& letters() { return *LetterManager::Instance(); }
  // Only the one kind is drawn.
  void OnlyKind(ELItemType type) { spawner().ItemData.ListItem = {{1, "only", type, 1}}; }
  // Inactive children of the holder are skipped, so an item that has been switched off no longer
  // counts as being on the road.
  std::vector<ItemEndless*> Live() {
    std::vector<ItemEndless*> live;
    engine::GameObject* holder = spawner().ItemHolder.Get();
    for (size_t i = 0; i < holder->childCount(); ++i) {
      if (holder->GetChild(i)->activeSelf()) live.push_back(holder->GetChild(i)->GetComponent<ItemEndless>());
    }
    return live;
  }
  // Returns the last active child of the holder, or null when none is active. If an older item is
  // still live and the spawn is refused, that older item comes back, so a non-null result alone
  // does not prove a new spawn.
  ItemEndless* SpawnOne(ELItemType type) {
    OnlyKind(type);
    spawner().SpawnItem();
    std::vector<ItemEndless*> live = Live();
    return live.empty() ? nullptr : live.back();
  }

  RideSandbox ride;
};

}  // namespace

// The comparison includes the total itself: weights 10, 30 and 60 give totals 10, 40 and 100, so a
// draw of 10 still takes the first entry and 11 the second. With zero weights a draw of 0 is
// reached by the first entry at once, and an empty list gives None.
TEST(PickUpChoiceTest, TheFirstEntryWhoseRunningTotalReachesTheDrawIsTaken) {
  const std::vector<ItemEndlessModel> weighted = {
      {1, "", ELItemType::None, 10}, {2, "", ELItemType::Cash, 30}, {3, "", ELItemType::Text, 60}};
  const std::vector<ItemEndlessModel> zeros = {{1, "", ELItemType::Gold, 0}, {2, "", ELItemType::Cash, 0}};
  struct Case {
    const std::vector<ItemEndlessModel>* items;
    int draw;
    ELItemType expected;
  };
  const std::vector<ItemEndlessModel> none;
  const Case cases[] = {
      {&weighted, 0, ELItemType::None},  {&weighted, 10, ELItemType::None}, {&weighted, 11, ELItemType::Cash},
      {&weighted, 40, ELItemType::Cash}, {&weighted, 41, ELItemType::Text}, {&weighted, 100, ELItemType::Text},
      {&zeros, 0, ELItemType::Gold},     {&none, 0, ELItemType::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    EXPECT_EQ(ELItemSpawnController::Choice(*c.items, c.draw), c.expected);
  }
}

TEST_F(EndlessPickUpTest, BelowFiftyTheSpawnTimerStandsStill) {
  ride.Bike().isPlay = false;
  // One unit under the limit. The second half shows that 50 itself already lets the timer run.
  ride.Bike().currentSpeed = 49;
  spawner().curTime = 0;
  ride.Run(1);
  EXPECT_EQ(spawner().curTime, 0);
  ride.Bike().currentSpeed = 50;
  ride.Run(1);
  EXPECT_GT(spawner().curTime, 0.9f);
}

TEST_F(EndlessPickUpTest, APickUpIsPlacedOnALaneThreeHundredAheadAndLeavesBeyondItsLimits) {
  ItemEndless* coin = SpawnOne(ELItemType::Cash);
  ASSERT_TRUE(coin);
  engine::Vec3 at = coin->transform().position();
  EXPECT_TRUE(at.x == -Const::xLane2 || at.x == -Const::xLane1 || at.x == Const::xLane1 || at.x == Const::xLane2);
  EXPECT_FLOAT_EQ(at.y, 0.1f);
  // Read straight after the spawn, before a frame can move the bike, so the distance is exactly
  // 300.
  EXPECT_FLOAT_EQ(at.z, ride.Bike().GetPosition().z + 300);
  EXPECT_EQ(coin->bike.Get(), &ride.Bike());

  struct Case {
    float ahead;
    bool stays;
  };
  // Two cases on either side of each limit: an item leaves somewhere between 19.5 and 20.5 behind
  // the bike, and between 299 and 300.5 ahead of it.
  for (const Case& c : {Case{-19.5f, true}, Case{-20.5f, false}, Case{299, true}, Case{300.5f, false}}) {
    SCOPED_TRACE(c.ahead);
    ItemEndless* item = SpawnOne(ELItemType::Gold);
    // The cases lie close to the limits, so the bike must not ride on while the frames run.
    ride.Bike().isPlay = false;
    item->transform().SetPosition({5.4f, 0.1f, ride.Bike().GetPosition().z + c.ahead});
    ride.Run(0.05f);
    EXPECT_EQ(item->gameObject()->activeSelf(), c.stays);
    spawner().ActiveSpawn(true);
  }
}

TEST_F(EndlessPickUpTest, OnlyOneLetterIsOnTheRoadAtATime) {
  ASSERT_TRUE(letters().curWord);
  ItemEndless* first = SpawnOne(ELItemType::Text);
  ASSERT_TRUE(first);
  EXPECT_TRUE(letters().isSpawn);
  // A refused spawn leaves the first letter alone on the road, hence a count of one and not two.
  spawner().SpawnItem();
  EXPECT_EQ(Live().size(), 1u);
  auto* text = dynamic_cast<TextItemEL*>(first);
  // No letter has been collected yet, so the item has to show the first one of the current word.
  EXPECT_EQ(text->letterShown(), Orvane::WordData::LetterIndex(letters().curWord->Name[0]));
  // Left behind, the letter leaves the road and the next may come.
  ride.Bike().isPlay = false;
  // Thirty behind is past the rear limit, so a short run takes the letter off and lowers isSpawn.
  first->transform().SetPosition({1.9f, 0.1f, ride.Bike().GetPosition().z - 30});
  ride.Run(0.05f);
  EXPECT_FALSE(letters().isSpawn);
  EXPECT_TRUE(SpawnOne(ELItemType::Text));
}

TEST_F(EndlessPickUpTest, AWordsLastLetterClaimsItSavesAndPicksAnotherWord) {
  auto& words = *ride.Data().GetWordList();
  // Claiming the others leaves words[0] as the one candidate, so the draw made by ActiveSpawn
  // below does not depend on chance.
  for (size_t i = 1; i < words.size(); ++i) words[i].IsClaim = true;
  spawner().ActiveSpawn(true);
  ASSERT_EQ(letters().curWord, &words[0]);
  for (size_t i = 0; i < words[0].Name.size(); ++i) {
    ItemEndless* letter = SpawnOne(ELItemType::Text);
    ASSERT_TRUE(letter);
    // The letter must be taken before the next pass, since a second one is refused while isSpawn
    // is up. The last pass completes the word.
    letter->OnCollide(ride.Bike().gameObject());
    EXPECT_FALSE(letters().isSpawn);
  }
  // All words are claimed now: every one is unclaimed again for the next draw.
  EXPECT_TRUE(ride.log.Contains("[LetterManager] Word '" + words[0].Name + "' claimed"));
  EXPECT_EQ(letters().CurProgress, 0);
  ASSERT_TRUE(letters().curWord);
  for (const auto& word : words) EXPECT_FALSE(word.IsClaim);
}

TEST_F(EndlessPickUpTest, TheWordDrawTakesOnlyUnclaimedWordsAndNoneWithoutWords) {
  auto& words = *ride.Data().GetWordList();
  // Just index 2 is open. A draw that ignored the claims would have to hit it twenty times in a
  // row to pass.
  for (size_t i = 0; i < words.size(); ++i) words[i].IsClaim = i != 2;
  for (int draw = 0; draw < 20; ++draw) {
    letters().PickWord();
    EXPECT_EQ(letters().curWord, &words[2]);
  }
  // Clearing the list destroys the word curWord points at, so PickWord has to run before that
  // pointer is used again.
  words.clear();
  letters().PickWord();
  EXPECT_FALSE(letters().curWord);
  EXPECT_EQ(letters().NextLetterIndex(), -1);
  EXPECT_FALSE(SpawnOne(ELItemType::Text));
}

TEST_F(EndlessPickUpTest, CoinsGemsMagnetAndShieldPayOnContact) {
  IngameCalculator& calculator = ride.Calculator();
  // The amounts vary within a range, so forty rounds probe the bounds: 20 to 50 for cash, 1 to 2
  // for gold.
  for (int i = 0; i < 40; ++i) {
    int cash = calculator.cashEndless;
    int gold = calculator.goldEndless;
    // Called with null: the payment does not depend on which object touched the item.
    SpawnOne(ELItemType::Cash)->OnCollide(nullptr);
    SpawnOne(ELItemType::Gold)->OnCollide(nullptr);
    EXPECT_GE(calculator.cashEndless - cash, 20);
    EXPECT_LE(calculator.cashEndless - cash, 50);
    EXPECT_GE(calculator.goldEndless - gold, 1);
    EXPECT_LE(calculator.goldEndless - gold, 2);
  }
  EXPECT_TRUE(Live().empty());
  SpawnOne(ELItemType::Magnet)->OnCollide(nullptr);
  SpawnOne(ELItemType::Shield)->OnCollide(nullptr);
  EXPECT_TRUE(ride.Bike().isActiveMagnet);
  EXPECT_TRUE(ride.Bike().isActiveShield);
  EXPECT_TRUE(ride.log.Contains("[ItemEndless] Picked up coins: +"));
}

TEST_F(EndlessPickUpTest, TheMagnetDrawsCoinsWithinThirtyAheadAtFortyASecond) {
  ride.Bike().isPlay = false;
  ride.Bike().isActiveMagnet = true;
  float bikeZ = ride.Bike().GetPosition().z;
  struct Case {
    float ahead;
    bool drawn;
  };
  for (const Case& c : {Case{29, true}, Case{31, false}}) {
    SCOPED_TRACE(c.ahead);
    ItemEndless* coin = SpawnOne(ELItemType::Cash);
    coin->transform().SetPosition({ride.Bike().GetPosition().x, 0.1f, bikeZ + c.ahead});
    ride.Run(0.25f);
    // At 40 a second a quarter of a second makes 10 units. The tolerance of 0.8 is a little more
    // than one frame's travel, 40 / 60 = 0.67.
    float moved = bikeZ + c.ahead - coin->transform().position().z;
    if (c.drawn) {
      EXPECT_NEAR(moved, 10, 0.8f);
    } else {
      EXPECT_FLOAT_EQ(moved, 0);
    }
    // Taken off by hand so that the next case's coin is the sole live item when SpawnOne picks the
    // last active child.
    coin->ReturnToPool();
  }
}

TEST_F(EndlessPickUpTest, TheBikeTakesAPickUpItRidesInto) {
  ItemEndless* coin = SpawnOne(ELItemType::Cash);
  engine::Vec3 bike = ride.Bike().GetPosition();
  coin->transform().SetPosition({bike.x, 0.1f, bike.z + 10});
  // Here the contact comes from riding, not from a direct OnCollide call: at this speed the bike
  // must cover the 10 units within the second.
  ride.Bike().currentSpeed = 60;
  ride.Run(1);
  EXPECT_FALSE(coin->gameObject()->activeSelf());
  EXPECT_TRUE(ride.log.Contains("[ItemEndless] Picked up coins: +"));
  EXPECT_GE(ride.Calculator().cashEndless, 20);
}

TEST(EndlessPickUpIdleTest, WithoutTheExtraTheSpawnerStaysIdle) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::ENDLESS));
  ride.Run(0.1f);
  EXPECT_FALSE(ELItemSpawnController::Instance()->isPlay);
  EXPECT_FALSE(ELItemSpawnController::Instance()->isEndless);
}
