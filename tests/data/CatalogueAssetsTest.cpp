/*
 * Checks the game's own catalogue data for consistency: ids match list positions, prices and
 * strengths climb from bike to bike, missions carry the targets they need, and references between
 * catalogues resolve. The fixture takes a GameCatalogue from datatest, and the tests only read it.
 * Tests that look inside a catalogue first assert that it is there; a failed assert ends that
 * test, while failed expectations let it go on and report further entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "DataTestSupport.h"
#include "core/data/GameCatalogue.h"
#include "engine/core/Log.h"

using namespace Orvane;

namespace {

// Ids count from 1 in list order, so the entry at index 4 must have id 5. Owner is deduced apart
// from T because a pointer to an inherited member has the base class's type; with a single
// parameter such a call would not compile.
template <class T, class Owner>
void ExpectIdsInListOrder(const std::vector<T>& list, int32_t Owner::*id, const std::string& what) {
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].*id, static_cast<int32_t>(i + 1)) << what << " at position " << i;
  }
}

// A bike with SpeedBase 200 and 10 upgrade levels of 3 each comes to 230. The step per level is
// PowerUpPerLv.
int32_t TopSpeedAtMaxUpgrade(const BikeModel& bike) { return bike.SpeedBase + bike.MaxLvUpgrade * bike.PowerUpPerLv; }

class GameCatalogueAssets : public ::testing::Test {
 protected:
  std::shared_ptr<const GameCatalogue> catalogue = datatest::GameCatalogueForTests();
  // Refers into the object that catalogue holds, so it must stay declared after it: members are
  // initialised in declaration order.
  const GameCatalogue& c = *catalogue;
};

}  // namespace

TEST_F(GameCatalogueAssets, EveryCatalogueIsPresent) {
  EXPECT_TRUE(c.bikes && c.levels && c.maps && c.dailyQuests && c.words && c.colors && c.decals && c.gloves &&
              c.keychains && c.dailyRewards && c.spinRewards && c.playerLevels && c.shop && c.avatars);
}

TEST_F(GameCatalogueAssets, CustomisationItems) {
  ASSERT_TRUE(c.colors && c.decals && c.gloves && c.keychains);
  // Taking &* gives a plain pointer to each catalogue, so one loop can serve the four kinds. It
  // needs the assert above, since an absent catalogue must not be dereferenced.
  const std::pair<const CustomData*, CUSTOM_TYPE> kinds[] = {{&*c.colors, CUSTOM_TYPE::COLOR},
                                                             {&*c.decals, CUSTOM_TYPE::DECAL},
                                                             {&*c.gloves, CUSTOM_TYPE::GLOVE},
                                                             {&*c.keychains, CUSTOM_TYPE::KEYCHAIN}};
  for (const auto& [data, type] : kinds) {
    EXPECT_EQ(data->type, type);
    ASSERT_GE(data->listItems.size(), 4u);
    ExpectIdsInListOrder(data->listItems, &CustomModel::ID, std::string(EnumName(type)));
    for (const CustomModel& item : data->listItems) EXPECT_EQ(item.Type, type) << item.Name;
  }
  // An alpha of 0 would make the colour fully transparent.
  for (const CustomModel& color : c.colors->listItems) EXPECT_GT(color.ColorCode.a, 0.0f) << color.Name;
  // Decal and key chain 1 mean "none" and are free.
  EXPECT_EQ(c.decals->listItems[0].Price, 0);
  EXPECT_EQ(c.keychains->listItems[0].Price, 0);
  EXPECT_EQ(c.gloves->listItems[0].Price, 0);
}

TEST_F(GameCatalogueAssets, Bikes) {
  ASSERT_TRUE(c.bikes && c.colors && c.decals && c.keychains);
  const auto& bikes = c.bikes->listBike;
  ASSERT_GE(bikes.size(), 8u);
  ExpectIdsInListOrder(bikes, &BikeModel::ID, "bike");
  std::set<BIKE_CLASS> classes;
  for (size_t i = 0; i < bikes.size(); ++i) {
    const BikeModel& bike = bikes[i];
    classes.insert(bike.Class);
    EXPECT_TRUE(bike.UnlockType == CURRENCY_TYPE::CASH || bike.UnlockType == CURRENCY_TYPE::GOLD) << bike.Name;
    // A bike carries one entry per catalogue item, so adding a colour, decal or key chain to its
    // catalogue means extending the matching list of every bike too.
    EXPECT_EQ(bike.color.size(), c.colors->listItems.size()) << bike.Name;
    EXPECT_EQ(bike.decal.size(), c.decals->listItems.size()) << bike.Name;
    EXPECT_EQ(bike.keychain.size(), c.keychains->listItems.size()) << bike.Name;
    EXPECT_NE(c.colors->GetCustom(bike.DefaultColor), nullptr) << bike.Name;
    EXPECT_NE(c.decals->GetCustom(bike.DefaultDecal), nullptr) << bike.Name;
    EXPECT_NE(c.keychains->GetCustom(bike.DefaultKeychain), nullptr) << bike.Name;
    EXPECT_GT(bike.MaxLvUpgrade, 0);
    EXPECT_GT(bike.PriceUpBase, 0);
    // 49 is the last level in the player level table, whose 50 entries start at 0; a bike asking
    // for more would lie beyond the table.
    EXPECT_LE(bike.UserLevelRequire, 49);
    // The first bike has no predecessor to compare with.
    if (i == 0) continue;
    const BikeModel& previous = bikes[i - 1];
    // Price, speed and power must rise strictly along the list, while the player level asked for
    // may stay equal between neighbours.
    EXPECT_GT(bike.Price, previous.Price) << bike.Name;
    EXPECT_GT(bike.SpeedBase, previous.SpeedBase) << bike.Name;
    EXPECT_GT(bike.PowerBase, previous.PowerBase) << bike.Name;
    EXPECT_GE(bike.UserLevelRequire, previous.UserLevelRequire) << bike.Name;
  }
  EXPECT_EQ(bikes[0].Price, 0);
  EXPECT_GE(classes.size(), 3u);
}

TEST_F(GameCatalogueAssets, ModesCampaignsAndLevels) {
  ASSERT_TRUE(c.levels && c.bikes);
  const auto& modes = c.levels->Modes;
  const std::pair<int, MODE_TYPE> expectedModes[] = {{1, MODE_TYPE::CAREER},
                                                     {2, MODE_TYPE::TIME_TRIAL},
                                                     {3, MODE_TYPE::ENDLESS},
                                                     {4, MODE_TYPE::RELAX},
                                                     {5, MODE_TYPE::FREE_RIDE}};
  ASSERT_EQ(modes.size(), std::size(expectedModes));
  for (size_t i = 0; i < modes.size(); ++i) {
    EXPECT_EQ(modes[i].ID, expectedModes[i].first);
    EXPECT_EQ(modes[i].Mode, expectedModes[i].second);
  }

  // Taken from the last bike, which the Bikes test requires to have the highest SpeedBase.
  const int32_t bestTopSpeed = TopSpeedAtMaxUpgrade(c.bikes->listBike.back());
  // Shared by the modes, whether their levels sit in campaigns or in the mode itself; where names
  // the list in failure messages.
  auto checkLevels = [&](const std::vector<LevelModel>& levels, MODE_TYPE mode, const std::string& where) {
    ExpectIdsInListOrder(levels, &LevelModel::ID, where);
    for (const LevelModel& level : levels) {
      SCOPED_TRACE(where + " level " + std::to_string(level.ID));
      EXPECT_EQ(level.Mode, mode);
      EXPECT_TRUE(level.FirstCompeleted && level.FirstCompletedBonus);
      EXPECT_GE(level.BaseCash, level.BaseCashLvPass);
      // Levels of other modes stop here: no distance, target or time limit is asked of them, and
      // their cash and experience may be 0.
      if (mode != MODE_TYPE::CAREER && mode != MODE_TYPE::TIME_TRIAL) continue;
      EXPECT_GT(level.LevelDistance, 0);
      EXPECT_GT(level.BaseCash, 0);
      EXPECT_GT(level.BaseExp, 0);
      switch (level.LevelType) {
        case LEVEL_TYPE::REACH_FINISH:
          EXPECT_GT(level.TargetFinishTime, 0);
          break;
        case LEVEL_TYPE::RIDE_IN_TIME:
          EXPECT_GT(level.TargetRideDis, 0);
          EXPECT_GT(level.TargetRideTime, 0);
          // The base time has to cover the ride asked for: a TargetRideTime of 60 needs a BaseTime
          // of at least 60.
          EXPECT_GE(level.BaseTime, level.TargetRideTime);
          break;
        case LEVEL_TYPE::REACH_NEARMISS:
          EXPECT_GT(level.TargetNearMiss, 0);
          EXPECT_GT(level.BaseTime, 0);
          break;
        case LEVEL_TYPE::REACH_SPEED:
          EXPECT_GT(level.TargetSpeed, 0);
          // Strictly below, so the fully upgraded last bike can pass the target and not just touch
          // it.
          EXPECT_LT(level.TargetSpeed, bestTopSpeed);
          EXPECT_GT(level.BaseTime, 0);
          break;
        default:
          // The remaining mission types have no target of their own checked here, but they still
          // need a time limit.
          EXPECT_GT(level.BaseTime, 0);
      }
    }
  };

  const ModeModel& career = modes[0];
  const CAMPAIGN_MODE_TYPE careerCampaigns[] = {CAMPAIGN_MODE_TYPE::LIBERTY, CAMPAIGN_MODE_TYPE::DUST,
                                                CAMPAIGN_MODE_TYPE::MIDNIGHT, CAMPAIGN_MODE_TYPE::ASPEN};
  ASSERT_EQ(career.campaigns.size(), 4u);
  // Career levels are held once, in the campaigns that rides and figures read.
  EXPECT_TRUE(career.levels.empty());
  for (size_t i = 0; i < career.campaigns.size(); ++i) {
    const CampaignModel& campaign = career.campaigns[i];
    EXPECT_EQ(campaign.Mode, careerCampaigns[i]);
    // The id repeats the enumerator's number, so the two have to be changed together.
    EXPECT_EQ(campaign.ID, static_cast<int32_t>(campaign.Mode));
    // An assert, because front() and levels[0] are read below, and the next round reads levels[0]
    // of this campaign again.
    ASSERT_EQ(campaign.levels.size(), 15u);
    EXPECT_TRUE(campaign.levels.front().Unlock) << campaign.Name << ": level 1 is open, as every save writes it";
    checkLevels(campaign.levels, MODE_TYPE::CAREER, campaign.Name);
    std::set<LEVEL_TYPE> types;
    for (const LevelModel& level : campaign.levels) types.insert(level.LevelType);
    // The set keeps one of each type, so the 15 levels must cover seven different ones.
    EXPECT_EQ(types.size(), 7u) << campaign.Name << " mixes every mission type";
    if (i > 0) {
      EXPECT_GT(campaign.levels[0].BaseCash, career.campaigns[i - 1].levels[0].BaseCash);
    }
  }

  const ModeModel& timeTrial = modes[1];
  ASSERT_EQ(timeTrial.campaigns.size(), 1u);
  EXPECT_EQ(timeTrial.campaigns[0].Mode, CAMPAIGN_MODE_TYPE::TIME_TRIAL);
  EXPECT_EQ(timeTrial.campaigns[0].ID, static_cast<int32_t>(CAMPAIGN_MODE_TYPE::TIME_TRIAL));
  EXPECT_EQ(timeTrial.campaigns[0].levels.size(), 15u);
  checkLevels(timeTrial.campaigns[0].levels, MODE_TYPE::TIME_TRIAL, "time trial");

  // The first two modes keep their levels in campaigns; from index 2 on, a mode must hold levels
  // itself.
  for (size_t i = 2; i < modes.size(); ++i) {
    ASSERT_FALSE(modes[i].levels.empty()) << modes[i].Name;
    checkLevels(modes[i].levels, modes[i].Mode, modes[i].Name);
    EXPECT_EQ(modes[i].UnlockType, CURRENCY_TYPE::USER_LEVEL);
  }
}

TEST_F(GameCatalogueAssets, MapsAndTimesOfDay) {
  ASSERT_TRUE(c.maps);
  ASSERT_EQ(c.maps->maps.size(), 4u);
  ExpectIdsInListOrder(c.maps->maps, &MapModel::ID, "map");
  // One set serves all the maps, so 4 maps with 3 times each need 12 different prices, not merely
  // 3 different ones per map.
  std::set<int32_t> prices;
  for (const MapModel& map : c.maps->maps) {
    ASSERT_EQ(map.Times.size(), 3u) << map.Name;
    ExpectIdsInListOrder(map.Times, &TimeMap::ID, map.Name + " time");
    for (const TimeMap& time : map.Times) {
      EXPECT_EQ(time.UnlockType, CURRENCY_TYPE::USER_LEVEL);
      EXPECT_TRUE(prices.insert(time.Price).second) << "each time of day opens at its own player level";
    }
  }
}

TEST_F(GameCatalogueAssets, Rewards) {
  ASSERT_TRUE(c.dailyRewards && c.spinRewards && c.bikes);
  const auto& daily = c.dailyRewards->listItems;
  // Asserted before back() is read, which needs a list that is not empty.
  ASSERT_EQ(daily.size(), 6u);
  ExpectIdsInListOrder(daily, &RewardModel::ID, "daily reward");
  EXPECT_EQ(daily.back().Type, REWARD_TYPE::BIKE);
  // The closing reward names its bike by id, so removing or renumbering bikes can break it; find
  // returns end() when no bike has that id.
  EXPECT_NE(std::ranges::find(c.bikes->listBike, daily.back().TargetID, &BikeModel::ID), c.bikes->listBike.end());
  ASSERT_FALSE(c.spinRewards->listItems.empty());
  for (const RewardModel& reward : c.spinRewards->listItems) EXPECT_GT(reward.RewardRate, 0) << reward.Name;
}

TEST_F(GameCatalogueAssets, PlayerLevelsFollowTheLevelRule) {
  ASSERT_TRUE(c.playerLevels);
  const PLayerExpData& table = *c.playerLevels;
  ASSERT_EQ(table.ListExpLv.size(), 50u);
  for (size_t i = 0; i < table.ListExpLv.size(); ++i) {
    // The stored entry is compared with what the rule gives for the same level. Changing a figure
    // by hand, or changing the rule without rewriting the file, fails here.
    const ExpLevelModel expected = table.RuleEntry(static_cast<int>(i));
    const ExpLevelModel& entry = table.ListExpLv[i];
    EXPECT_EQ(entry.Id, expected.Id);
    EXPECT_EQ(entry.BaseExp, expected.BaseExp);
    // Equal sizes are asserted because the loop below indexes both lists by the stored one's size.
    ASSERT_EQ(entry.ListReward.size(), expected.ListReward.size()) << "level " << i;
    for (size_t r = 0; r < entry.ListReward.size(); ++r) {
      EXPECT_EQ(entry.ListReward[r].Type, expected.ListReward[r].Type);
      EXPECT_EQ(entry.ListReward[r].Value, expected.ListReward[r].Value) << "level " << i;
    }
  }
}

TEST_F(GameCatalogueAssets, ShopHasTheFreeRewards) {
  ASSERT_TRUE(c.shop);
  const ShopProduct* cash = c.shop->GetProductByEvent(ProductEvent::ads_reward_cash);
  const ShopProduct* gold = c.shop->GetProductByEvent(ProductEvent::ads_reward_gold);
  ASSERT_TRUE(cash && gold);
  EXPECT_GT(cash->ValueCash, 0);
  EXPECT_GT(gold->ValueGold, 0);
}

TEST_F(GameCatalogueAssets, OnePassThroughTheGamePaysForEveryBike) {
  ASSERT_TRUE(c.levels && c.bikes && c.playerLevels);
  int64_t income = 0;
  for (const ExpLevelModel& entry : c.playerLevels->ListExpLv) {
    // Only a level's first reward counts, which the level rule makes the cash one. Entries 0 and 1
    // are left out.
    if (entry.Id >= 2 && !entry.ListReward.empty()) income += entry.ListReward[0].Value;
  }
  for (const ModeModel& mode : c.levels->Modes) {
    for (const CampaignModel& campaign : mode.campaigns) {
      // A campaign level pays its BaseCash once. Repeat rides, bonuses and levels held directly by
      // a mode are not counted.
      for (const LevelModel& level : campaign.levels) income += level.BaseCash;
    }
  }
  int64_t prices = 0;
  // Bikes sold for anything but cash add 0, since the income above is cash alone.
  for (const BikeModel& bike : c.bikes->listBike) prices += bike.UnlockType == CURRENCY_TYPE::CASH ? bike.Price : 0;
  EXPECT_GE(income, prices);
}
