/*
 * Checks the ride HUD: mission texts, start count-down, panels per mode, quest messages, score
 * pop-ups and live figures. The HUD reads the level and the ride's figures through calc, so tests
 * change those and then call a HUD method or let the engine run. Most start by showing the HUD,
 * since pop-ups are dropped while it is hidden. Timed behaviour is checked just before and just
 * after the moment it is due.
 */
#include "EarlierFixture.h"
#include "core/data/LevelModel.h"
#include "core/ui/ScoreAddUISpawner.h"
#include "core/ui/ScoreNearMiss.h"
#include "screens_earlier/UIIngame.h"

namespace {

class IngameHudTest : public EarlierFixture {
 protected:
  void SetUp() override {
    hud = Add<Orvane::UIIngame>();
    BuildScreens();
    level.Mode = MODE_TYPE::CAREER;
    // calc keeps the address of the fixture's level, so later changes to level.Mode or
    // level.LevelType reach the HUD without being set again.
    calc->LevelCal = &level;
  }

  Orvane::LevelModel level;
  Orvane::UIIngame* hud = nullptr;
};

TEST_F(IngameHudTest, TheMissionPanelNamesTheMission) {
  struct Case {
    LEVEL_TYPE type;
    const char* mission;  // null: unchanged
    const char* remainName;
    bool progress;
    bool remaining;
  };
  const Case cases[] = {
      {LEVEL_TYPE::REACH_FINISH, "REACH FINISH IN TIME", "PROGRESS", true, false},
      {LEVEL_TYPE::REACH_NEARMISS, "NEAR-MISS 20 CARS IN 60 SECONDS", "REMAINING NEAR_MISS", false, true},
      {LEVEL_TYPE::REACH_DISTANCE, nullptr, "REMAINING DISTANCE", false, true},
      {LEVEL_TYPE::REACH_COMBO, nullptr, "REMAINING COMBO", false, true},
      {LEVEL_TYPE::REACH_SPEED, nullptr, nullptr, false, false},
  };
  ShowAndSettle<Orvane::UIIngame>();
  level.TargetNearMiss = 20;
  level.BaseTime = 60;
  for (const Case& c : cases) {
    // The marker tells a text left alone from one that was rewritten; a null in the table expects
    // the marker to survive. REACH_SPEED leaves both texts alone and hides both parts.
    hud->txtMissionName->text = "before";
    hud->txtRemainName->text = "before";
    level.LevelType = c.type;
    hud->SetMissionName();
    EXPECT_EQ(hud->txtMissionName->text, c.mission ? c.mission : "before");
    EXPECT_EQ(hud->txtRemainName->text, c.remainName ? c.remainName : "before");
    EXPECT_EQ(hud->ProgressPart->activeSelf(), c.progress);
    EXPECT_EQ(hud->RemainingPart->activeSelf(), c.remaining);
  }
}

TEST_F(IngameHudTest, TheStartCountDownEnablesTheRideAfterItsSprites) {
  struct Case {
    std::vector<std::string> sprites;
    float before;  // seconds at which the ride has not started yet (negative: starts at once)
  };
  const Case cases[] = {{{"3", "2", "go"}, 1.45f}, {{"go"}, -1}};
  for (const Case& c : cases) {
    ShowAndSettle<Orvane::UIIngame>();
    // Calculation is stopped first, so a ride left running by the previous case cannot make this
    // one pass.
    calc->StopCalculate();
    hud->lstCountDown = c.sprites;
    hud->StartRoutine(hud->AnimStartLevel());
    // With a lone "go" the ride runs as soon as the routine is started, so there is no waiting
    // time to check.
    if (c.before < 0) {
      EXPECT_TRUE(calc->isCaluculate);
      continue;
    }
    eng.RunFor(c.before);
    EXPECT_FALSE(calc->isCaluculate);
    // With three sprites the ride must start between 1.45 and 1.55 seconds.
    eng.RunFor(0.1f);
    EXPECT_TRUE(calc->isCaluculate);
  }
}

TEST_F(IngameHudTest, AFreeRideNeverShowsTheScorePanel) {
  for (MODE_TYPE mode : {MODE_TYPE::FREE_RIDE, MODE_TYPE::ENDLESS}) {
    ShowAndSettle<Orvane::UIIngame>();
    // The HUD is reset between modes, so panels shown for one mode do not decide the result of the
    // next.
    hud->ResetUi();
    level.Mode = mode;
    hud->lstCountDown = {"go"};
    hud->StartRoutine(hud->AnimStartLevel());
    eng.RunFor(0.6f);
    EXPECT_EQ(hud->Score->activeSelf(), mode != MODE_TYPE::FREE_RIDE);
    EXPECT_EQ(hud->CashGem->activeSelf(), mode == MODE_TYPE::ENDLESS);
  }
}

TEST_F(IngameHudTest, CompletedQuestsAreShownOneAfterTheOther) {
  ShowAndSettle<Orvane::UIIngame>();
  hud->ShowCompleteQuest("first");
  hud->ShowCompleteQuest("second");
  EXPECT_EQ(hud->txtQuestComplete->text, "first");
  // The first message is still up at 2.4 seconds and replaced by 2.6. After another 2.6 seconds
  // the second is gone too, which leaves the queue empty and the flag cleared.
  eng.RunFor(2.4f);
  EXPECT_EQ(hud->txtQuestComplete->text, "first");
  eng.RunFor(0.2f);
  EXPECT_EQ(hud->txtQuestComplete->text, "second");
  eng.RunFor(2.6f);
  EXPECT_FALSE(hud->isShowQuestCom);
  EXPECT_TRUE(hud->questComplete.empty());
}

TEST_F(IngameHudTest, PopUpsAreDroppedWhileTheHudIsHiddenAndUnknownAnchorsAndColoursIgnored) {
  Orvane::ScoreAddUISpawner& pool = *hud->scoreSpawner;
  // Labels stay in the pool's holder when hidden, so only active children that carry ScoreNearMiss
  // count as visible. The list is built afresh on each call.
  auto shown = [&pool] {
    std::vector<engine::GameObject*> labels;
    for (const auto& child : pool.PoolHolder->children()) {
      if (child->activeSelf() && child->GetComponent<Orvane::ScoreNearMiss>()) labels.push_back(child.get());
    }
    return labels;
  };
  hud->SpawnScoreUI(0, 50);
  EXPECT_TRUE(shown().empty());
  ShowAndSettle<Orvane::UIIngame>();
  // Anchor 2 is unknown and gives no label, whereas -1 places one at leftPos and 1 is accepted
  // too. The empty result also shows that the pop-up dropped earlier was not kept for later.
  hud->SpawnScoreUI(2, 50);
  EXPECT_TRUE(shown().empty());
  hud->SpawnScoreUI(-1, 50);
  ASSERT_EQ(shown().size(), 1u);
  engine::GameObject* label = shown()[0];
  EXPECT_EQ(label->GetComponent<engine::Text>()->text, "+50");
  EXPECT_NEAR(label->transform().position().x, hud->leftPos->transform().position().x, 1e-3f);
  hud->SpawnTimeUI(1, 2.5f);
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[1]->GetComponent<engine::Text>()->text, "+2.5s");
  hud->ResetUi();
  EXPECT_TRUE(shown().empty()) << "a reset hides the pop-ups";
  const engine::Color before = hud->txtScore->color;
  // Colour numbers count from one: 0 and 3 are ignored, while 2 picks ScoreColor[1].
  hud->ChangeColorScore(0);
  hud->ChangeColorScore(3);
  EXPECT_EQ(hud->txtScore->color, before);
  hud->ChangeColorScore(2);
  EXPECT_EQ(hud->txtScore->color, hud->ScoreColor[1]);
}

TEST_F(IngameHudTest, EachPhysicsStepShowsTheRidesFigures) {
  ShowAndSettle<Orvane::UIIngame>();
  level.LevelType = LEVEL_TYPE::REACH_DISTANCE;
  calc->speedDisplay = 120.5f;
  calc->distanceCur = 1.234f;
  calc->distanceRemain = 0.766f;
  // The figures are refreshed while the calculation runs, so it has to be started before time
  // advances. 120.5 appears as 120, 1.234 as 1.23 and 0.766 as 0.77.
  calc->StartCalculate();
  eng.RunFor(0.05f);
  EXPECT_EQ(hud->txtCurSpeed->text, "120");
  EXPECT_EQ(hud->txtCurDis->text, "1.23");
  EXPECT_EQ(hud->txtRemaining->text, "0.77");
}

// The text is built without a HUD instance. With one letter of two collected, A gets the given
// colour as RGBA hex and B stays white.
TEST(IngameHudText, CollectedLettersAreColouredAndTheRestWhite) {
  EXPECT_EQ(Orvane::UIIngame::CollectRichText("AB", 1, engine::Color{1, 0, 0, 1}),
            "<color=#FF0000FF>A</color><color=#FFFFFFFF>B</color>");
}

}  // namespace
