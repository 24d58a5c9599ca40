/*
 * Plays out finished rides against the reward calculation and checks the amounts it reports, what
 * it books on the player and what it changes on the level. EndRide is the path most tests take: it
 * fills the ingame calculator, then runs SetOldExp and CalculateReward, after which the results
 * are read from world.rideRewards. The player and the calculator live for a whole test, so cases
 * in a loop build on each other unless they reset what they compare. The last test sets a player
 * level instead and asks CheckUnlockForComplete what it opens, with a recording component as the
 * announcer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "EconomyWorld.h"

namespace {

// What a ride leaves in the calculator.
struct RideFigures {
  // The defaults let a case name just the figures it is about; {} is a ride that earned nothing.
  float score = 0;
  float km = 0;
  int nearMisses = 0;
  float highSpeedSeconds = 0;
  float oppositeSeconds = 0;
  float timeLeft = 0;
  float timePlayed = 60;
  int cashEndless = 0;
  int goldEndless = 0;
};

class LevelRewardCalculatorTest : public ::testing::Test {
 protected:
  // Writes all figures on each call, so nothing from the ride before leaks into the next. The
  // calculator gets a pointer to level, not a copy: the flags and the medal change on the caller's
  // object, which must stay alive while the reward is worked out.
  void EndRide(Orvane::LevelModel& level, bool isWin, const RideFigures& ride) {
    IngameCalculator& calc = *world.calc;
    calc.LevelCal = &level;
    calc.score = ride.score;
    calc.distanceCur = ride.km;
    calc.totalNearMissCount = ride.nearMisses;
    calc.totalTimeHighSpeed = ride.highSpeedSeconds;
    calc.totalTimeOppoLane = ride.oppositeSeconds;
    calc.timeLeft = ride.timeLeft;
    calc.timePlayed = ride.timePlayed;
    calc.cashEndless = ride.cashEndless;
    calc.goldEndless = ride.goldEndless;
    // At this point the player still has the experience from before the ride; CalculateReward adds
    // to it.
    world.rideRewards->SetOldExp();
    world.rideRewards->CalculateReward(isWin);
  }

  // A level that has not been won yet. Both First flags mean "still to come" when true, and a win
  // turns FirstCompeleted false. Each call returns a fresh level, so a case starts with its
  // first-win rewards unclaimed.
  static Orvane::LevelModel LevelOf(MODE_TYPE mode) {
    Orvane::LevelModel level;
    level.ID = 1;
    level.Mode = mode;
    level.FirstCompeleted = true;
    level.FirstCompletedBonus = true;
    return level;
  }

  EconomyWorld world;
};

// Owned bikes and player level count even at 0 km. Five bikes at level 1 in a career give 17.5 + 5
// = 22.5, which becomes 22, while 3.5 + 20 = 23.5 becomes 24. Rounding halves away from zero would
// give 23 for the first and 9 instead of 8 for the RELAX case.
TEST_F(LevelRewardCalculatorTest, DistanceCashIsPaidEvenForNoDistanceAndRoundsHalvesToEven) {
  struct Case {
    MODE_TYPE mode;
    int bikes;
    int playerLevel;
    int distanceCash;
  };
  const Case cases[] = {
      {MODE_TYPE::CAREER, 2, 3, 22},  // 2 x 3.5 + 3 x 5
      {MODE_TYPE::ENDLESS, 2, 3, 80},  // 2 x 10 + 3 x 20
      {MODE_TYPE::CAREER, 5, 1, 22},  // 22.5
      {MODE_TYPE::CAREER, 1, 4, 24},  // 23.5
      {MODE_TYPE::RELAX, 1, 1, 8},    // 8.5
  };
  for (const Case& c : cases) {
    // The count goes down from 5 to 1 between two cases, so this sets the number of bikes rather
    // than adding to it.
    world.OwnBikes(c.bikes);
    world.player().playerExpLv = c.playerLevel;
    Orvane::LevelModel level = LevelOf(c.mode);
    EndRide(level, true, {});
    const LevelRewardCalculator& r = *world.rideRewards;
    EXPECT_EQ(r.cashDistance, c.distanceCash) << static_cast<int>(c.mode) << " " << c.bikes;
    // Unlike distance, these have no floor: a figure of zero pays zero, whatever the bikes and the
    // player level are.
    EXPECT_EQ(r.cashNearMiss + r.cashHighSpeed + r.cashOppoLane, 0);
  }
}

TEST_F(LevelRewardCalculatorTest, CashTermsForTheRidesFigures) {
  world.OwnBikes(2);
  world.player().playerExpLv = 3;
  Orvane::LevelModel level = LevelOf(MODE_TYPE::ENDLESS);
  EndRide(level, true, {.km = 4.2f, .nearMisses = 7, .highSpeedSeconds = 10.5f, .oppositeSeconds = 2.25f});
  const LevelRewardCalculator& r = *world.rideRewards;
  EXPECT_EQ(r.cashDistance, 122);  // 42 + 20 + 60
  EXPECT_EQ(r.cashNearMiss, 64);   // 31.5 + 18 + 15 = 64.5
  EXPECT_EQ(r.cashHighSpeed, 52);  // 31.5 + 6 + 15 = 52.5
  EXPECT_EQ(r.cashOppoLane, 90);   // 27 + 48 + 15
  // The total adds the four amounts after rounding. Rounding once at the end would give 122 + 64.5
  // + 52.5 + 90 = 329 instead of 328.
  EXPECT_EQ(r.cashTotal, 122 + 64 + 52 + 90);
  EXPECT_EQ(world.player().currentCash, r.cashTotal);
  EXPECT_EQ(world.player().totalCashCollected, r.cashTotal);
}

TEST_F(LevelRewardCalculatorTest, FirstWinLaterWinAndLoss) {
  // These levels belong to a campaign, unlike those from LevelOf, because the test also follows
  // the unlocking of the next one in the list.
  auto& campaign = world.Liberty();
  Orvane::LevelModel& level = campaign.levels[0];
  level.BaseCash = 500;
  level.BaseCashLvPass = 200;
  level.BaseExp = 30;
  level.BonusGold = 5;
  level.TimeEarlierBonus = 10;
  // The score is worth 1250 / 100 = 12 experience after truncation, and 12 left on the clock
  // clears the bonus limit of 10.
  const RideFigures ride{.score = 1250, .timeLeft = 12};

  EndRide(level, true, ride);
  // A reference to the live component: after each EndRide it shows the newest ride, which is why
  // balances needed later are copied into locals.
  const LevelRewardCalculator& r = *world.rideRewards;
  EXPECT_EQ(r.cashMissAccom, 500);
  EXPECT_EQ(r.expReward, 42);
  EXPECT_EQ(world.player().playerExp, 42);
  EXPECT_EQ(world.rideRewards->Exp(true), 12);  // asked again now, the first-win part is gone
  EXPECT_EQ(world.player().currentGold, 5);
  EXPECT_EQ(world.player().completeCount, 1);
  EXPECT_TRUE(level.Compeleted);
  // The first-win amounts above were worked out before the level was marked as won; the other
  // order would pay the later-win amounts at once.
  EXPECT_FALSE(level.FirstCompeleted);
  EXPECT_TRUE(level.CompletedBonus);
  EXPECT_TRUE(campaign.levels[1].Unlock);
  EXPECT_FALSE(campaign.levels[2].Unlock);
  const int cashAfterFirst = world.player().currentCash;
  EXPECT_EQ(cashAfterFirst, r.cashTotal);

  EndRide(level, true, ride);
  // A later win pays BaseCashLvPass in place of BaseCash, and the experience drops to the 12 from
  // the score.
  EXPECT_EQ(r.cashMissAccom, 200);
  EXPECT_EQ(r.expReward, 12);
  EXPECT_EQ(world.player().currentGold, 5);
  EXPECT_EQ(world.player().completeCount, 2);
  EXPECT_EQ(world.player().currentCash, cashAfterFirst + r.cashTotal);

  // Not won so far and given the same first-win amounts, so a loss that paid any of them would
  // show.
  Orvane::LevelModel& fresh = campaign.levels[1];
  fresh.BaseCash = 500;
  fresh.BaseExp = 30;
  fresh.BonusGold = 5;
  const int cashBefore = world.player().currentCash;
  EndRide(fresh, false, ride);
  // A loss does not even get the distance cash that a win gets for 0 km.
  EXPECT_EQ(r.cashTotal, 0);
  EXPECT_EQ(r.cashMissAccom, 0);
  EXPECT_EQ(world.player().currentCash, cashBefore);
  // Experience from the score is the one reward here that a lost ride keeps.
  EXPECT_EQ(r.expReward, 12);
  EXPECT_EQ(world.player().currentGold, 5);  // no bonus on a lost ride
  EXPECT_TRUE(fresh.FirstCompletedBonus);
  EXPECT_FALSE(fresh.Compeleted);
  EXPECT_FALSE(campaign.levels[2].Unlock);
  EXPECT_EQ(world.player().completeCount, 2);
}

TEST_F(LevelRewardCalculatorTest, GoldBonusNeedsTheTimeLeftAndIsPaidOnce) {
  struct Case {
    float timeLeft;
    int gold;
  };
  // The limit counts as reached at exactly 10, and the bonus is a flat 5 however much time is
  // left.
  const Case cases[] = {{9.9f, 0}, {10, 5}, {30, 5}};
  for (const Case& c : cases) {
    Orvane::LevelModel level = LevelOf(MODE_TYPE::TIME_TRIAL);
    level.BonusGold = 5;
    level.TimeEarlierBonus = 10;
    world.player().currentGold = 0;
    EndRide(level, true, {.timeLeft = c.timeLeft});
    EXPECT_EQ(world.player().currentGold, c.gold) << c.timeLeft;
    // The same level object again, so the flags left by the first ride decide whether gold is paid
    // a second time.
    EndRide(level, true, {.timeLeft = c.timeLeft});
    EXPECT_EQ(world.player().currentGold, c.gold) << c.timeLeft;
  }
}

TEST_F(LevelRewardCalculatorTest, ExperienceFromScoreIsTruncatedAndCapped) {
  struct Case {
    float score;
    bool isWin;
    int exp;
  };
  // One point per full 100 of score, at most 20, with the level's BaseExp added after the cap on a
  // first win. So 2599 gives 25, capped to 20, plus 30 = 50, while 1999 lost stays at 19. A
  // negative score gives 0 and takes nothing away.
  const Case cases[] = {{2599, true, 20 + 30}, {1999, false, 19}, {99.9f, false, 0},
                        {-50, false, 0},       {500, true, 5 + 30}, {500, false, 5}};
  for (const Case& c : cases) {
    Orvane::LevelModel level = LevelOf(MODE_TYPE::CAREER);
    level.BaseExp = 30;
    // Exp is asked directly, without CalculateReward, so nothing is paid out between the cases.
    world.calc->LevelCal = &level;
    world.calc->score = c.score;
    EXPECT_EQ(world.rideRewards->Exp(c.isWin), c.exp) << c.score;
  }
}

TEST_F(LevelRewardCalculatorTest, MedalsFollowTheMissionTargets) {
  struct Case {
    const char* name;
    LEVEL_TYPE type;
    bool isWin;
    float km;
    float timePlayed;
    bool medal;
  };
  // Times equal to the target still earn the medal: 60 of 60 and 90 of 90. The ride distance is
  // compared in whole km, so 2.99 counts as 2 and misses the target of 3 despite the good time.
  // The last case meets both ride targets, but its level type gives no medal.
  const Case cases[] = {
      {"finish in time", LEVEL_TYPE::REACH_FINISH, true, 5, 60, true},
      {"finish too slow", LEVEL_TYPE::REACH_FINISH, true, 5, 60.5f, false},
      {"crashed early on a finish level", LEVEL_TYPE::REACH_FINISH, false, 1, 30, false},
      {"ride in time", LEVEL_TYPE::RIDE_IN_TIME, true, 3.0f, 90, true},
      {"ride short of whole km", LEVEL_TYPE::RIDE_IN_TIME, true, 2.99f, 50, false},
      {"ride too slow", LEVEL_TYPE::RIDE_IN_TIME, true, 3.5f, 91, false},
      {"other missions", LEVEL_TYPE::REACH_DISTANCE, true, 9, 1, false},
  };
  for (const Case& c : cases) {
    Orvane::LevelModel level = LevelOf(MODE_TYPE::CAREER);
    level.LevelType = c.type;
    level.TargetFinishTime = 60;
    level.TargetRideDis = 3;
    level.TargetRideTime = 90;
    EndRide(level, c.isWin, {.km = c.km, .timePlayed = c.timePlayed});
    EXPECT_EQ(level.Medal, c.medal) << c.name;
  }
}

TEST_F(LevelRewardCalculatorTest, EachModeKeepsItsLastAndBestResults) {
  Orvane::LevelModel endless = LevelOf(MODE_TYPE::ENDLESS);
  EndRide(endless, true, {.score = 1500, .cashEndless = 40, .goldEndless = 2});
  // The gold and cash of the first ride are back to 0 here, so the 2 gold checked below are paid
  // once.
  EndRide(endless, true, {.score = 800});
  Orvane::LevelModel trial = LevelOf(MODE_TYPE::TIME_TRIAL);
  // Time trial scores are kept for lost rides too.
  EndRide(trial, false, {.score = 700});
  EndRide(trial, false, {.score = 900});
  Orvane::LevelModel freeRide = LevelOf(MODE_TYPE::FREE_RIDE);
  // Free rides are ranked by distance, not score; the shorter second ride replaces the last result
  // but not the best.
  EndRide(freeRide, true, {.km = 12.5f});
  EndRide(freeRide, true, {.km = 3});

  const Orvane::PlayerModel& p = world.player();
  EXPECT_FLOAT_EQ(p.lastEndlessScore, 800);
  EXPECT_FLOAT_EQ(p.bestEndlessScore, 1500);
  EXPECT_EQ(p.currentGold, 2);
  EXPECT_FLOAT_EQ(p.lastTimeTrialScore, 900);
  EXPECT_FLOAT_EQ(p.bestTimeTrialScore, 900);
  EXPECT_FLOAT_EQ(p.lastFreeRideDis, 3);
  EXPECT_FLOAT_EQ(p.bestFreeRideDis, 12.5f);
}

TEST_F(LevelRewardCalculatorTest, WinningTheLastLevelOfACampaignUnlocksNothingFurther) {
  auto& campaign = world.Liberty();
  EndRide(campaign.levels[4], true, {});
  EXPECT_TRUE(campaign.levels[4].Compeleted);
  // The count stays at the one level that was open before; there is no next entry to unlock after
  // index 4.
  EXPECT_EQ(std::count_if(campaign.levels.begin(), campaign.levels.end(), [](auto& l) { return l.Unlock; }), 1);
}

TEST_F(LevelRewardCalculatorTest, BalancesSaturateInsteadOfWrapping) {
  // There is room for 10 more, while the win pays at least the BaseCash of 1000. A plain int
  // addition would overflow, which is undefined in C++.
  world.player().currentCash = std::numeric_limits<int32_t>::max() - 10;
  Orvane::LevelModel level = LevelOf(MODE_TYPE::CAREER);
  level.BaseCash = 1'000;
  EndRide(level, true, {.km = 3});
  EXPECT_EQ(world.player().currentCash, std::numeric_limits<int32_t>::max());
}

TEST_F(LevelRewardCalculatorTest, ARideWithoutALevelPaysNothingAndSaysSo) {
  engine::LogCapture log;
  // Set up by hand, as EndRide takes a reference and can't stand for a ride without a level.
  world.calc->LevelCal = nullptr;
  world.rideRewards->CalculateReward(true);
  EXPECT_EQ(world.player().currentCash, 0);
  EXPECT_TRUE(log.Contains("[LevelRewardCalculator]"));
}

}  // namespace

namespace {

// Turns each announcement into one line of text, so a single vector comparison checks the kind,
// the wording and the order of the panels.
class RecordingLevelUp : public engine::ComponentOf<RecordingLevelUp>, public ILevelUpAnnouncer {
 public:
  void SetFeature(const std::string& text1, const std::string& text2, const std::string& thumb1,
                  const std::string& thumb2) override {
    panels.push_back("feature " + text1 + " - " + text2 + " " + thumb1 + " " + thumb2);
  }
  void SetTheme(const std::string& text1, const std::string& text2, const std::string&,
                const std::string&) override {
    panels.push_back("theme " + text1 + " - " + text2);
  }
  void SetBike(const Orvane::BikeModel& bike) override { panels.push_back("bike " + bike.Name); }
  std::vector<std::string> panels;
};

TEST(LevelUpAnnouncementsTest, ANewPlayerLevelAnnouncesWhatItOpens) {
  EconomyWorld world(Orvane::GameCatalogue::Default());
  auto* levelUp = engine::GameObject::Create("LevelUp")->AddComponent<RecordingLevelUp>();
  LevelRewardCalculator& rewards = *world.rideRewards;
  rewards.SetLevelUpAnnouncer(levelUp);
  rewards.SpTimeTrial = "mode_trial";
  rewards.SpOneWay = "road_one";
  rewards.SpTwoWay = "road_two";
  struct Case {
    int level;
    std::vector<std::string> panels;
  };
  // The match is on the exact level, not on "at least": level 11 opens nothing although lower
  // levels do, and level 4 after level 10 gives just its own theme. Where a level opens two
  // things, both are announced, in this order.
  const Case cases[] = {
      {5, {"feature Time Trial - one way mode_trial road_one", "bike " + world.Bikes()[2].Name}},
      {10, {"feature Time Trial - two way mode_trial road_two", "theme Desert - Evening"}},
      {4, {"theme Highway - Evening"}},
      {11, {}},
  };
  for (const Case& c : cases) {
    levelUp->panels.clear();
    world.player().playerExpLv = c.level;
    rewards.CheckUnlockForComplete();
    EXPECT_EQ(levelUp->panels, c.panels) << c.level;
  }
  // The unlocks are written to the game data as well as announced, and they are still set after
  // the later cases.
  EXPECT_TRUE(world.data->GetMode(2)->Unlock);
  EXPECT_TRUE(world.Maps()[1].Times[1].Unlock);
}

}  // namespace
