/*
 * Covers bike upgrades in two parts: the static functions that turn levels into ride values and
 * prices, and Upgrade itself with its payment, level change and feedback. The fixture puts the
 * manager, a recording feedback and a GarageManager on one object, and upgrades a bike of the
 * world directly. Upgrade refuses at the highest level, on too little cash and for an unknown
 * type, and in these cases the level and the balance must stay as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyWorld.h"
#include "engine/core/GameObject.h"
#include "ride/progression/GarageManager.h"
#include "ride/progression/UpgradeBikeManager.h"

namespace {

// Keeps the popup texts and effect positions in call order; an empty list means that the feedback
// was not called.
class RecordingUpgradeFeedback : public engine::ComponentOf<RecordingUpgradeFeedback>, public IUpgradeFeedback {
 public:
  void ShowMoneyLack(const std::string& itemName) override { moneyLack.push_back(itemName); }
  void PlayUpgradeEffect(const engine::Vec3& position) override { effects.push_back(position); }
  std::vector<std::string> moneyLack;
  std::vector<engine::Vec3> effects;
};

// Bases, steps and current levels all differ from one stat to the next, so a value computed from
// the wrong field doesn't match by chance.
Orvane::BikeModel StatBike() {
  Orvane::BikeModel bike;
  bike.SpeedBase = 180;
  bike.PowerBase = 50;
  bike.HandlingBase = 40;
  bike.BrakeBase = 30;
  bike.SpeedUpPerLv = 6;
  bike.PowerUpPerLv = 4;
  bike.HandlingUpPerLv = 3;
  bike.BrakeUpPerLv = 2;
  bike.MaxLvUpgrade = 10;
  bike.CurLvSpeed = 7;
  bike.CurLvPower = 2;
  bike.CurLvHandling = 3;
  bike.CurLvBrake = 4;
  return bike;
}

TEST(UpgradeBikeValuesTest, RideValuesAndTheirMaxima) {
  const Orvane::BikeModel bike = StatBike();
  struct Case {
    UPGRADE_TYPE type;
    int current;
    int max;
  };
  // The current top speed uses the power level and the power step, 180 + 2 x 4 = 188; its own
  // level 7 would give 222. The maximum does use the speed step, 180 + 10 x 6 = 240. A type
  // outside the enum's cases gives 0 for both.
  const Case cases[] = {
      {UPGRADE_TYPE::MaxSpeed, 180 + 2 * 4, 180 + 10 * 6},  // the top speed follows the power level
      {UPGRADE_TYPE::Power, 50 + 2 * 4, 50 + 10 * 4},
      {UPGRADE_TYPE::Handling, 40 + 3 * 3, 40 + 10 * 3},
      {UPGRADE_TYPE::Brake, 30 + 4 * 2, 30 + 10 * 2},
      {static_cast<UPGRADE_TYPE>(9), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpgradeBikeManager::CurBikeFactor(bike, c.type), c.current) << static_cast<int>(c.type);
    EXPECT_EQ(UpgradeBikeManager::MaxBikeFactor(bike, c.type), c.max) << static_cast<int>(c.type);
  }
}

TEST(UpgradeBikeValuesTest, PricesGrowPerLevelAndTruncate) {
  struct Case {
    int base;
    float factor;
    int level;
    int price;
  };
  // The price is base x (1 + factor x level), cut to a whole number: 999 x 1.5 = 1498.5 becomes
  // 1498. Growth is linear, not compound, so level 2 costs 2000 and not 2250. A factor of 0 keeps
  // the base price at any level.
  const Case cases[] = {{1000, 0.5f, 0, 1000}, {1000, 0.5f, 1, 1500}, {1000, 0.5f, 2, 2000},
                        {999, 0.5f, 1, 1498},  {800, 1.25f, 3, 3800}, {1000, 0, 9, 1000}};
  for (const Case& c : cases) {
    Orvane::BikeModel bike;
    bike.PriceUpBase = c.base;
    bike.PriceUpPerLvFactor = c.factor;
    EXPECT_EQ(UpgradeBikeManager::CurUpgradePrice(bike, c.level), c.price) << c.base << " " << c.level;
  }
}

class UpgradeBikeManagerTest : public ::testing::Test {
 protected:
  UpgradeBikeManagerTest() {
    auto* garage = engine::GameObject::Create("Garage");
    feedback = garage->AddComponent<RecordingUpgradeFeedback>();
    upgrades = garage->AddComponent<UpgradeBikeManager>();
    upgrades->SetFeedback(feedback);
    auto* stand = engine::GameObject::Create("Stand");
    // The effect is expected at this spot, raised by 0.75, so the coordinates differ from each
    // other and from the origin.
    stand->transform().localPosition = {2, 0, 5};
    garage->AddComponent<GarageManager>()->BikePos = stand;
    // Points into the world's own list, so upgrades are made on the stored bike and not on a copy.
    bike = &world.Bikes().front();  // price 1000, +50 % a level, 5 levels
  }

  EconomyWorld world;
  RecordingUpgradeFeedback* feedback = nullptr;
  UpgradeBikeManager* upgrades = nullptr;
  Orvane::BikeModel* bike = nullptr;
};

TEST_F(UpgradeBikeManagerTest, AnUpgradePaysTheCurrentLevelsPriceAndRaisesThatLevel) {
  // The price is taken at the level before the raise: 1000 at level 0 and 1500 at level 1 leave
  // 500 of 3000.
  world.player().currentCash = 3000;
  upgrades->Upgrade(*bike, UPGRADE_TYPE::Power);
  upgrades->Upgrade(*bike, UPGRADE_TYPE::Power);
  EXPECT_EQ(bike->CurLvPower, 2);
  EXPECT_EQ(world.player().currentCash, 500);
  EXPECT_EQ(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::MaxSpeed), 188);
  ASSERT_EQ(feedback->effects.size(), 2u);
  EXPECT_FLOAT_EQ(feedback->effects[0].x, 2);
  EXPECT_FLOAT_EQ(feedback->effects[0].y, 0.75f);
  EXPECT_FLOAT_EQ(feedback->effects[0].z, 5);
}

TEST_F(UpgradeBikeManagerTest, EachTypeRaisesOnlyItsOwnLevel) {
  struct Case {
    UPGRADE_TYPE type;
    // A pointer to the member lets the loop below read the raised level and the three others by
    // the same code.
    int Orvane::BikeModel::*level;
  };
  const Case cases[] = {{UPGRADE_TYPE::MaxSpeed, &Orvane::BikeModel::CurLvSpeed},
                        {UPGRADE_TYPE::Power, &Orvane::BikeModel::CurLvPower},
                        {UPGRADE_TYPE::Handling, &Orvane::BikeModel::CurLvHandling},
                        {UPGRADE_TYPE::Brake, &Orvane::BikeModel::CurLvBrake}};
  for (const Case& c : cases) {
    // The bike keeps the upgrades of earlier cases, so each check compares with the state just
    // before its own upgrade.
    Orvane::BikeModel before = *bike;
    // Enough each time, because the price depends on the level of the chosen type, which is still
    // 0.
    world.player().currentCash = 1000;
    upgrades->Upgrade(*bike, c.type);
    EXPECT_EQ((*bike).*c.level, before.*c.level + 1) << static_cast<int>(c.type);
    for (const Case& other : cases) {
      if (other.level != c.level) {
        EXPECT_EQ((*bike).*other.level, before.*other.level) << static_cast<int>(c.type);
      }
    }
  }
}

TEST_F(UpgradeBikeManagerTest, AnUnknownTypeUpgradesNothingAndChargesNothing) {
  world.player().currentCash = 1000;
  upgrades->Upgrade(*bike, static_cast<UPGRADE_TYPE>(9));
  // The type has to be ruled out before any cash is taken.
  EXPECT_EQ(world.player().currentCash, 1000);
  EXPECT_TRUE(feedback->effects.empty());
}

TEST_F(UpgradeBikeManagerTest, TheTopSpeedLevelRisesButNoRideValueReadsIt) {
  world.player().currentCash = 1000;
  upgrades->Upgrade(*bike, UPGRADE_TYPE::MaxSpeed);
  EXPECT_EQ(bike->CurLvSpeed, 1);
  // Still the base speed, since the power level that feeds it is 0.
  EXPECT_EQ(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::MaxSpeed), 180);
}

TEST_F(UpgradeBikeManagerTest, AtTheHighestLevelAToastShowsAndNoMoneyMoves) {
  // Far more than the next level costs, so the level limit alone can be the reason for the
  // refusal.
  world.player().currentCash = 100'000;
  bike->CurLvBrake = 5;
  upgrades->Upgrade(*bike, UPGRADE_TYPE::Brake);
  EXPECT_EQ(bike->CurLvBrake, 5);
  EXPECT_EQ(world.player().currentCash, 100'000);
  EXPECT_TRUE(world.toast->gameObject()->activeSelf());  // showing
  EXPECT_EQ(world.toast->message->text, "Max upgrade !");
  EXPECT_FLOAT_EQ(world.toast->elapsedTime, 3);
  EXPECT_TRUE(feedback->moneyLack.empty());
}

TEST_F(UpgradeBikeManagerTest, AnUpgradeTheBalanceDoesNotCoverShowsTheMoneyLackPopupAndChangesNothing) {
  // One short of the 1500 that level 1 costs.
  world.player().currentCash = 1499;
  bike->CurLvHandling = 1;
  upgrades->Upgrade(*bike, UPGRADE_TYPE::Handling);
  EXPECT_EQ(bike->CurLvHandling, 1);
  EXPECT_EQ(world.player().currentCash, 1499);
  EXPECT_EQ(feedback->moneyLack, (std::vector<std::string>{"upgrade"}));
  EXPECT_TRUE(feedback->effects.empty());
}

}  // namespace
