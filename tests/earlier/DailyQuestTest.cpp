/*
 * Runs the daily quest logic and its screen over a new player's loaded save. A test writes quest
 * fields straight into the data manager's models, then calls the logic or clicks a row button, and
 * reads back progress, balances, the claim flag or the saved JSON. The logic object is the one the
 * screen holds, so direct calls and clicks act on the same quests. Quest ids count from 1 while
 * rows and the saved list count from 0, so quest 1 is row 0.
 */
#include <vector>

#include "EarlierFixture.h"
#include "core/data/LevelModel.h"
#include "engine/core/Random.h"
#include "ride/LevelController.h"
#include "screens_earlier/UIDaillyQuestLogic.h"
#include "screens_earlier/UIDailyQuest.h"
#include "screens_earlier/UIDailyQuestItem.h"

using Orvane::DailyQuestModel;

using Orvane::UIDailyQuestItem;

namespace {

class DailyQuestTest : public EarlierFixture {
 protected:
  void SetUp() override {
    screen = Add<Orvane::UIDailyQuest>();
    BuildScreens();
    // Read after BuildScreens, which has added the screen controller and stepped a frame by then.
    logic = screen->questLogic.Get();
  }

  // Returns the live record, so a write here is what the logic and the rows see next. The id must
  // exist, because the pointer is dereferenced unchecked.
  DailyQuestModel& Quest(int id) { return *data->GetDailyQuest(id); }
  // Takes the zero-based place in the list, not the quest id. The tests call it once the screen
  // has been shown.
  UIDailyQuestItem& Row(size_t i) { return *screen->ListQuest->GetChild(i)->GetComponent<UIDailyQuestItem>(); }

  Orvane::UIDailyQuest* screen = nullptr;
  Orvane::UIDaillyQuestLogic* logic = nullptr;
};

TEST_F(DailyQuestTest, TheNewDayDrawRestartsEachQuestWithinItsRange) {
  // The seeds are fixed, so a draw that falls outside its range fails again on the next run.
  for (int seed = 1; seed <= 40; ++seed) {
    engine::Random::Shared().Seed(seed);
    for (int id : {1, 2, 3}) {
      // Progress and claim flag start dirty so that the zero and false expected below can come
      // only from the draw.
      Quest(id).CurProgress = 9;
      Quest(id).isClaim = true;
    }
    logic->RandomQuestNewDay();
    const DailyQuestModel& nearMiss = Quest(1);
    EXPECT_GE(nearMiss.Target, 5);
    EXPECT_LE(nearMiss.Target, 10);
    // The cash follows the drawn target: a target of 7 must pay 700.
    EXPECT_EQ(nearMiss.rewards[0].Value, nearMiss.Target * 100);
    const DailyQuestModel& ride = Quest(2);
    EXPECT_GE(ride.Target, 2);
    EXPECT_LE(ride.Target, 5);
    // Here each unit of the target is worth 500, so a target of 3 must pay 1500.
    EXPECT_EQ(ride.rewards[0].Value, ride.Target * 500);
    const DailyQuestModel& play = Quest(3);
    EXPECT_EQ(play.Target, 2);
    EXPECT_EQ(play.rewards[0].Value, 3000);
    // The drawn type is checked as a number between two enumerators, so reordering DailyQuestType
    // can change which types this accepts.
    EXPECT_GE(static_cast<int>(play.Type), static_cast<int>(DailyQuestType::Endless));
    EXPECT_LE(static_cast<int>(play.Type), static_cast<int>(DailyQuestType::Two_Way));
    for (int id : {1, 2, 3}) {
      EXPECT_EQ(Quest(id).CurProgress, 0);
      EXPECT_FALSE(Quest(id).isClaim);
      // The cash in rewards[0] is rewritten by the draw, but rewards[1] must still match the
      // catalogue, whose list starts at 0, hence id - 1.
      EXPECT_EQ(Quest(id).rewards[1].Value, data->catalogue->dailyQuests->listQuest[id - 1].rewards[1].Value)
          << "the gems keep their catalogue value";
    }
  }
}

// One ride against one type of play quest; gained is the progress expected after it, counted from
// zero.
struct PlayCase {
  const char* name;
  DailyQuestType quest;
  MODE_TYPE mode;
  ROAD_TYPE road;
  float gained;
};

// Two rows set the quest against the ride's other property: a time trial quest gains nothing from
// a career ride, and a relax ride does not count as endless. In TheEndlessSetting row the level
// says ONE_LANE, yet the two-way quest gains 1, because the road of an endless ride is taken from
// the controller's setting.
const PlayCase kPlayCases[] = {
    {"TimeTrialQuestCountsATimeTrial", DailyQuestType::TimeTrial, MODE_TYPE::TIME_TRIAL, ROAD_TYPE::ONE_LANE, 1},
    {"TimeTrialQuestIgnoresCareerOnTwoWay", DailyQuestType::TimeTrial, MODE_TYPE::CAREER, ROAD_TYPE::TWO_LANE, 0},
    {"FreeRideQuestCountsAFreeRide", DailyQuestType::FreeRide, MODE_TYPE::FREE_RIDE, ROAD_TYPE::TWO_LANE, 1},
    {"EndlessQuestCountsEndless", DailyQuestType::Endless, MODE_TYPE::ENDLESS, ROAD_TYPE::TWO_LANE, 1},
    {"EndlessQuestIgnoresRelax", DailyQuestType::Endless, MODE_TYPE::RELAX, ROAD_TYPE::TWO_LANE, 0},
    {"OneWayQuestCountsAOneWayRoad", DailyQuestType::One_Way, MODE_TYPE::CAREER, ROAD_TYPE::ONE_LANE, 1},
    {"TwoWayQuestCountsATwoWayRoad", DailyQuestType::Two_Way, MODE_TYPE::ENDLESS, ROAD_TYPE::TWO_LANE, 1},
    {"TwoWayQuestCountsTheEndlessSetting", DailyQuestType::Two_Way, MODE_TYPE::ENDLESS, ROAD_TYPE::ONE_LANE, 1},
    {"TextQuestNeverCounts", DailyQuestType::Text, MODE_TYPE::ENDLESS, ROAD_TYPE::ONE_LANE, 0},
};

class PlayQuestTest : public DailyQuestTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayQuestTest, ThePlayQuestGainsOneForAMatchingRide) {
  const PlayCase& c = GetParam();
  // The endless setting of the ride controller: a two-way road.
  auto* controller = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
  controller->curEndLessLevel.RoadType = ROAD_TYPE::TWO_LANE;
  eng.Step(kFrame);
  Quest(3).Type = c.quest;
  // Starting from zero lets the progress be compared with gained directly.
  Quest(3).CurProgress = 0;
  Orvane::LevelModel level;
  level.Mode = c.mode;
  level.RoadType = c.road;
  logic->UpdatePlayQuest(level);
  EXPECT_EQ(Quest(3).CurProgress, c.gained);
}

// The name function turns each row's name into the test's suffix, so the names must be unique and
// keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlayQuestTest, ::testing::ValuesIn(kPlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyQuestTest, TheRideRewardCalculatorHandsTheRideToTheQuests) {
  // The calculator has to be given the quest logic before UpdateDailyQuest, which passes the ride
  // on to it.
  rideRewards->SetDailyQuest(logic);
  Orvane::LevelModel level;
  level.Mode = MODE_TYPE::ENDLESS;
  Quest(3).Type = DailyQuestType::Endless;
  calc->totalNearMissCount = 4;
  calc->distanceCur = 1.25f;
  // The calculator is given the address of a local, so the update has to run while level is in
  // scope.
  calc->LevelCal = &level;
  rideRewards->UpdateDailyQuest();
  // One update feeds three quests from different sources: the near misses go to quest 1, the
  // distance to quest 2, and the ride's mode adds one play to quest 3.
  EXPECT_EQ(Quest(1).CurProgress, 4);
  EXPECT_FLOAT_EQ(Quest(2).CurProgress, 1.25f);
  EXPECT_EQ(Quest(3).CurProgress, 1);
}

// The quest's state before the click; pays is the expected answer both for the completed-quest
// check and for the payment.
struct ClaimCase {
  const char* name;
  float progress;
  bool claimed;
  bool pays;
};

// With a target of 5, progress of 4 falls short, 5 is just enough and 7 still pays. The last row
// has the progress but is already claimed.
const ClaimCase kClaimCases[] = {
    {"BelowTheTargetPaysNothing", 4, false, false},
    {"ExactlyAtTheTargetPays", 5, false, true},
    {"PastTheTargetPays", 7, false, true},
    {"AClaimedQuestPaysNothingAgain", 7, true, false},
};

class QuestClaimTest : public DailyQuestTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(QuestClaimTest, AClaimPaysTheCashAndGemsOfAQuestAtItsTargetOnce) {
  const ClaimCase& c = GetParam();
  DailyQuestModel& quest = Quest(1);
  quest.Target = 5;
  quest.CurProgress = c.progress;
  quest.isClaim = c.claimed;
  // This looks across the whole quest list, so it equals c.pays only while quests 2 and 3 have
  // nothing to claim, as on a new save.
  EXPECT_EQ(logic->HasCompletedQuestToClaim(), c.pays);
  ShowAndSettle<Orvane::UIDailyQuest>();
  Click(Row(0).btnClaim.Get());
  const int cash = c.pays ? quest.rewards[0].Value : 0;
  const int gems = c.pays ? quest.rewards[1].Value : 0;
  // The balances are compared with the reward itself, which relies on a new player starting with
  // no cash and no gems.
  EXPECT_EQ(player().currentCash, cash);
  EXPECT_EQ(player().currentGold, gems);
  // A quest claimed beforehand stays claimed even though this click paid nothing.
  EXPECT_EQ(quest.isClaim, c.pays || c.claimed);
  nlohmann::json saved = Saved();
  EXPECT_EQ(saved["currentCash"], cash);
  if (c.pays) {
    EXPECT_EQ(saved["listQuest"][0]["isClaim"], true);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestClaimTest, ::testing::ValuesIn(kClaimCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyQuestTest, TheDoubleClaimPaysTwiceOnlyWhenTheAdIsEarned) {
  StartRegularAds();
  DailyQuestModel& quest = Quest(2);
  // Progress equal to the target is enough to make the quest claimable.
  quest.CurProgress = quest.Target;
  ShowAndSettle<Orvane::UIDailyQuest>();
  Click(Row(1).btnClaim2X.Get());
  EXPECT_EQ(player().currentCash, 0) << "nothing before the ad has run";
  // The placement ends in the quest's id, 2, not in its row index, 1.
  EXPECT_EQ(ads->rewardPlacement, "X2_DAILY_QUEST_2");
  // Lets the ad run to its end; the payment and the claim flag are expected only after this.
  Step(7);
  EXPECT_EQ(player().currentCash, 2 * quest.rewards[0].Value);
  EXPECT_EQ(player().currentGold, 2 * quest.rewards[1].Value);
  EXPECT_TRUE(quest.isClaim);
  EXPECT_FALSE(Row(1).btnClaim2X->interactable);
}

TEST_F(DailyQuestTest, WithoutAnAdControllerTheDoubleClaimPaysNothing) {
  // The controller is gone at once rather than at the end of a frame, so the claim below finds
  // none. The ads pointer must not be used after this.
  engine::GameObject::DestroyImmediate(ads->gameObject());
  Quest(1).CurProgress = Quest(1).Target;
  logic->OnClaim2XAds(1);
  Step(1);
  EXPECT_EQ(player().currentCash, 0);
  // The quest stays unclaimed, so its reward is not lost to the failed attempt.
  EXPECT_FALSE(Quest(1).isClaim);
}

struct NameCase {
  DailyQuestType type;
  float target;
  const char* name;
};

// The title and progress texts are static functions of a quest model, so this runs without the
// fixture, a save or a screen.
TEST(DailyQuestRowTest, EachQuestTypeHasItsTitle) {
  // Whole targets print without decimals, as in 5, while 2.5 keeps its fraction.
  const NameCase cases[] = {
      {DailyQuestType::Nearmiss, 5, "Near-miss 5 cars"},
      {DailyQuestType::RideRange, 2.5f, "Ride 2.5 km"},
      {DailyQuestType::One_Way, 3, "Play on one way 3 times"},
      {DailyQuestType::Two_Way, 2, "Play on two way 2 times"},
      {DailyQuestType::Endless, 2, "Play mode Endless 2 times"},
      {DailyQuestType::TimeTrial, 2, "Play mode TimeTrial 2 times"},
      {DailyQuestType::FreeRide, 1, "Play mode FreeRide 1 times"},
  };
  for (const NameCase& c : cases) {
    DailyQuestModel quest{.Type = c.type, .Target = c.target};
    // A missing title is compared as "none", so it shows up as a readable mismatch.
    EXPECT_EQ(UIDailyQuestItem::QuestName(quest).value_or("none"), c.name);
  }
  EXPECT_FALSE(UIDailyQuestItem::QuestName(DailyQuestModel{.Type = DailyQuestType::Text}).has_value());
  // Progress is rounded to one decimal, 2.26 giving 2.3, while the whole target stays 3. The
  // initialisers must follow the order in which the model declares its fields.
  EXPECT_EQ(UIDailyQuestItem::ProgressText(
                DailyQuestModel{.Type = DailyQuestType::RideRange, .CurProgress = 2.26f, .Target = 3}),
            "2.3/3");
  // Progress past the target is shown as it is, not capped at 5/5.
  EXPECT_EQ(
      UIDailyQuestItem::ProgressText(DailyQuestModel{.Type = DailyQuestType::Nearmiss, .CurProgress = 7, .Target = 5}),
      "7/5");
}

// Covers three states at once: quest 1 is past its target and unclaimed, quest 2 has no progress,
// and quest 3 is complete and claimed.
TEST_F(DailyQuestTest, ARowShowsProgressUntilTheTargetThenTheClaimButtons) {
  Quest(1).Target = 5;
  Quest(1).CurProgress = 7;
  Quest(2).CurProgress = 0;
  Quest(3).CurProgress = Quest(3).Target;
  Quest(3).isClaim = true;
  ShowAndSettle<Orvane::UIDailyQuest>();
  EXPECT_TRUE(Shown(Row(0).btnClaim->gameObject()));
  EXPECT_FALSE(Shown(Row(0).Progress->gameObject()));
  EXPECT_FALSE(Shown(Row(1).btnClaim->gameObject()));
  EXPECT_TRUE(Shown(Row(1).Progress->gameObject()));
  // The target is not set in this test, so the 2 comes from the new save.
  EXPECT_EQ(Row(1).Name->text, "Ride 2 km");
  EXPECT_TRUE(Shown(Row(2).btnClaim->gameObject())) << "a claimed quest keeps its buttons";
  EXPECT_FALSE(Row(2).btnClaim->interactable);
  EXPECT_FALSE(Row(2).btnClaim2X->interactable);
  EXPECT_EQ(Row(0).RewardGold->text, std::to_string(Quest(1).rewards[1].Value));
}

TEST_F(DailyQuestTest, CloseGoesToTheLiveMainMenu) {
  ShowAndSettle<Orvane::UIDailyQuest>();
  Click(screen->btnClose.Get());
  Settle();
  EXPECT_EQ(Orvane::GameStateManager::Instance()->curState, Orvane::GAME_STATE::Garage);
}

}  // namespace
