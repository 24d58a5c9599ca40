/*
 * Covers the player's balances, level rules and rewards against an EconomyWorld, which loads a new
 * player's data for each test. The tests set fields of the player model directly, call a manager
 * and read the model back. The top bar is a recorder that counts refreshes, and currency refreshes
 * also need a GarageManager in the scene. Most expected levels come from thresholds of 0, 100, 160
 * and then 60 more per level.
 */
#include <gtest/gtest.h>

#include <limits>

#include "EconomyWorld.h"
#include "core/data/PLayerExpData.h"
#include "engine/core/GameObject.h"
#include "ride/progression/GarageManager.h"

namespace {

// The largest balance; sums that would pass it are expected to stop here.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class RecordingTopBar : public engine::ComponentOf<RecordingTopBar>, public ITopBar {
 public:
  void UpdateCurrency() override { ++currencyRefreshes; }
  void UpdatePlayerInfo() override { ++playerRefreshes; }
  int currencyRefreshes = 0;
  int playerRefreshes = 0;
};

class CurrencyManagerTest : public ::testing::Test {
 protected:
  CurrencyManagerTest() {
    topBar = engine::GameObject::Create("TopBar")->AddComponent<RecordingTopBar>();
    // Set by hand, since the world builds its managers without a top bar.
    world.currency->SetTopBar(topBar);
  }
  EconomyWorld world;
  RecordingTopBar* topBar = nullptr;
};

TEST_F(CurrencyManagerTest, ChangeCurMovesOneBalanceAndNeverWraps) {
  struct Case {
    const char* name;
    CURRENCY_TYPE type;
    int32_t before;
    int32_t change;
    int32_t after;
    int32_t collectedAfter;  // totalCashCollected, starting at 100
  };
  // A payment stops at zero: 300 - 500 leaves 0. An earning stops at the limit, yet the collected
  // total still takes the full amount: kMax - 5 plus 10 gives kMax, while 100 becomes 110.
  // Payments, gold and ad skips leave that total alone.
  const Case cases[] = {
      {"payment", CURRENCY_TYPE::CASH, 800, -500, 300, 100},
      {"payment beyond the balance", CURRENCY_TYPE::CASH, 300, -500, 0, 100},
      {"earning", CURRENCY_TYPE::CASH, 300, 250, 550, 350},
      {"nothing", CURRENCY_TYPE::CASH, 300, 0, 300, 100},
      {"earning past the limit", CURRENCY_TYPE::CASH, kMax - 5, 10, kMax, 110},
      {"gold", CURRENCY_TYPE::GOLD, 7, -2, 5, 100},
      {"gold past the limit", CURRENCY_TYPE::GOLD, kMax, kMax, kMax, 100},
      {"ad skips", CURRENCY_TYPE::ADS_SKIP, 1, 2, 3, 100},
  };
  for (const Case& c : cases) {
    Orvane::PlayerModel& p = world.player();
    // All balances start equal, so the row's type alone decides which one is read back.
    p.currentCash = p.currentGold = p.currentAdsSkip = c.before;
    p.totalCashCollected = 100;
    world.currency->ChangeCur(c.type, c.change, false);
    const int32_t balance = c.type == CURRENCY_TYPE::CASH   ? p.currentCash
                            : c.type == CURRENCY_TYPE::GOLD ? p.currentGold
                                                            : p.currentAdsSkip;
    EXPECT_EQ(balance, c.after) << c.name;
    EXPECT_EQ(p.totalCashCollected, c.collectedAfter) << c.name;
  }
  // The collected total has the same ceiling: one more cash at kMax leaves it there.
  world.player().totalCashCollected = kMax;
  world.currency->ChangeCur(CURRENCY_TYPE::CASH, 1, false);
  EXPECT_EQ(world.player().totalCashCollected, kMax);
}

TEST_F(CurrencyManagerTest, OtherTypesChangeNothingButStillRefreshAndSave) {
  // Without a garage the refreshes counted below would stay at 0.
  engine::GameObject::Create("Garage")->AddComponent<GarageManager>();
  world.player().currentCash = 10;
  for (CURRENCY_TYPE type : {CURRENCY_TYPE::FREE, CURRENCY_TYPE::LEVEL, CURRENCY_TYPE::ADS}) {
    world.currency->ChangeCur(type, 1000, true);
  }
  EXPECT_EQ(world.player().currentCash, 10);
  EXPECT_EQ(world.player().currentGold, 0);
  // One refresh for each of the three types, although no balance moved.
  EXPECT_EQ(topBar->currencyRefreshes, 3);
}

TEST_F(CurrencyManagerTest, TheTopBarRefreshesOnlyWhileTheGarageIsLoaded) {
  world.currency->ChangeCur(CURRENCY_TYPE::CASH, 5, false);
  EXPECT_EQ(topBar->currencyRefreshes, 0);
  // From here on a garage exists, so the same call that was silent before now refreshes.
  engine::GameObject::Create("Garage")->AddComponent<GarageManager>();
  world.currency->ChangeCur(CURRENCY_TYPE::CASH, 5, false);
  EXPECT_EQ(topBar->currencyRefreshes, 1);
}

TEST_F(CurrencyManagerTest, CheckCurComparesWithTheBalance) {
  world.player().currentCash = 500;
  world.player().currentGold = 0;
  struct Case {
    CURRENCY_TYPE type;
    int32_t num;
    bool covered;
  };
  // A balance equal to the price is enough: 500 covers 500 but not 501. Types without a balance
  // act as if it were zero, so FREE covers 0 and ADS does not cover 1.
  const Case cases[] = {{CURRENCY_TYPE::CASH, 500, true},  {CURRENCY_TYPE::CASH, 501, false},
                        {CURRENCY_TYPE::GOLD, 0, true},    {CURRENCY_TYPE::GOLD, 1, false},
                        {CURRENCY_TYPE::ADS, 1, false},    {CURRENCY_TYPE::FREE, 0, true},
                        {CURRENCY_TYPE::ADS_SKIP, 1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(world.currency->CheckCur(c.type, c.num), c.covered) << static_cast<int>(c.type) << " " << c.num;
  }
}

class ExpPlayerManagerTest : public ::testing::Test {
 protected:
  EconomyWorld world;
};

TEST_F(ExpPlayerManagerTest, LevelRuleOnASmallTable) {
  Orvane::PLayerExpData table;
  table.ListExpLv.resize(3);
  // Fills the rows that are already there, so the resize has to come first.
  table.ForceData();  // 0, 100, 160
  world.exp->expData = &table;
  // A level begins one point past its threshold: 100 is still level 0 and 101 is level 1. Past the
  // last row the level stays at the last one, so 5000 gives 2.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {100, 0}, {101, 1}, {160, 1}, {161, 2}, {5000, 2}};
  for (auto [exp, level] : cases) EXPECT_EQ(world.exp->LvWithExp(exp), level) << exp;
}

TEST(AuthoredLevelTableTest, LevelRuleAroundLevelsThirtyAndThirtyOne) {
  EconomyWorld world(Orvane::GameCatalogue::Default());
  // Level 30 starts past 100 + 29 * 60 = 1840 and level 31 past 1900, so 1840 still belongs to
  // level 29.
  const std::pair<int32_t, int32_t> cases[] = {{1840, 29}, {1841, 30}, {1900, 30}, {1901, 31}, {1960, 31}};
  for (auto [exp, level] : cases) EXPECT_EQ(world.exp->LvWithExp(exp), level) << exp;
  EXPECT_EQ(world.exp->GetLevel(30)->ListReward.front().Value, 5'500);
  EXPECT_EQ(world.exp->GetLevel(31)->ListReward.front().Value, 9'550);
}

TEST_F(ExpPlayerManagerTest, PlusExpRaisesTheLevelButNeverLowersIt) {
  // By the table 50 experience is level 0, but the stored level 1 must not drop.
  world.exp->PlusExp(50);
  EXPECT_EQ(world.player().playerExpLv, 1);  // a new player's level 1 stands below 100 experience
  world.exp->PlusExp(111);                   // 161
  EXPECT_EQ(world.player().playerExp, 161);
  EXPECT_EQ(world.player().playerExpLv, 2);
}

TEST_F(ExpPlayerManagerTest, ExperienceBarFill) {
  world.player().playerExpLv = 2;
  // 30 of the 60 points between the two levels, hence a half.
  world.player().playerExp = 190;  // level 2 at 160, level 3 at 220
  EXPECT_FLOAT_EQ(world.exp->CurExpFill(), 0.5f);

  world.player().playerExpLv = 49;  // the last level: the next counts as 99,999
  // Level 49 starts at 100 + 48 * 60 = 2980, so the bar runs over 99,999 - 2980 = 97,019 points
  // and 9701 of them fill about a tenth.
  world.player().playerExp = 2980 + 9701;
  EXPECT_FLOAT_EQ(world.exp->CurExpFill(), 9701.0f / (99'999 - 2980));
}

TEST_F(ExpPlayerManagerTest, LevelUpOpensModesMapsAndTimesOfThatLevel) {
  // With USER_LEVEL as the unlock type, the price is the player level that opens the mode and not
  // an amount to pay.
  auto mode = [](int id, MODE_TYPE type, int price, bool unlocked) {
    Orvane::ModeModel m;
    m.ID = id;
    m.Mode = type;
    m.UnlockType = CURRENCY_TYPE::USER_LEVEL;
    m.Price = price;
    m.Unlock = unlocked;
    return m;
  };
  // At level 2 the trial's price is met, endless is one level short, and relax is already open.
  world.Modes() = {mode(1, MODE_TYPE::CAREER, 99, false), mode(2, MODE_TYPE::TIME_TRIAL, 2, false),
                   mode(3, MODE_TYPE::ENDLESS, 3, false), mode(4, MODE_TYPE::RELAX, 1, true)};
  Orvane::MapModel desert;
  desert.ID = 1;
  desert.UnlockType = CURRENCY_TYPE::USER_LEVEL;
  desert.Price = 2;
  Orvane::TimeMap noon, night;
  noon.UnlockType = night.UnlockType = CURRENCY_TYPE::USER_LEVEL;
  noon.Price = 2;
  night.Price = 5;
  // The list takes copies, so the prices have to be set before this.
  desert.Times = {noon, night};
  world.Maps() = {desert};

  // 161 is the first amount past 160, the threshold of level 2.
  world.exp->PlusExp(161);  // level 2
  const auto& modes = world.Modes();
  EXPECT_FALSE(modes[0].Unlock);  // mode 1 is never touched
  EXPECT_TRUE(modes[1].Unlock);
  EXPECT_FALSE(modes[2].Unlock);
  EXPECT_TRUE(world.player().isNewMode);
  EXPECT_EQ(world.player().TypeModeUnlock, MODE_TYPE::TIME_TRIAL);
  EXPECT_TRUE(world.Maps()[0].Unlock);
  EXPECT_TRUE(world.Maps()[0].Times[0].Unlock);
  EXPECT_FALSE(world.Maps()[0].Times[1].Unlock);

  // Cleared by hand so that a second announcement would show.
  world.player().isNewMode = false;
  world.exp->PlusExp(10);  // still level 2: the open modes announce nothing again
  EXPECT_FALSE(world.player().isNewMode);
}

TEST_F(ExpPlayerManagerTest, LevelUpByHandRefreshesTheTopBar) {
  auto* topBar = engine::GameObject::Create("TopBar")->AddComponent<RecordingTopBar>();
  world.exp->SetTopBar(topBar);
  // Raises the level from 1 to 2 without any experience being added.
  world.exp->OnPlayerLevelUp();
  EXPECT_EQ(world.player().playerExpLv, 2);
  EXPECT_EQ(topBar->playerRefreshes, 1);
}

// The second argument of Reward multiplies the value of a currency reward. The bike reward names
// its bike by TargetID, and IDs start at 1, so target 2 is index 1 in the list.
TEST(RewardManagerTest, GrantsBikesAndMultipliedCurrencies) {
  EconomyWorld world;
  auto reward = [](REWARD_TYPE type, int value, int target) {
    Orvane::RewardModel r;
    r.Type = type;
    r.Value = value;
    r.TargetID = target;
    return r;
  };
  world.rewards->Reward(reward(REWARD_TYPE::CASH, 150, 0), 2);
  world.rewards->Reward(reward(REWARD_TYPE::GOLD, 3, 0), 1);
  world.rewards->Reward(reward(REWARD_TYPE::BIKE, 0, 2), 1);
  world.rewards->Reward(reward(REWARD_TYPE::GLOVE, 100, 2), 1);
  // Twice kMax does not fit in 32 bits; the balance has to end at the limit and not wrap to a
  // negative number.
  world.rewards->Reward(reward(REWARD_TYPE::CASH, kMax, 0), 2);
  EXPECT_EQ(world.player().currentCash, kMax);
  EXPECT_EQ(world.player().currentGold, 3);
  EXPECT_TRUE(world.Bikes()[1].Unlock);
  EXPECT_FALSE(world.Bikes()[2].Unlock);
}

}  // namespace
