/*
 * Tests the riding HUD and the screens around a ride, for the larger part by running the game's
 * main scene and reading its singletons. A ride counts as running once the calculator's
 * isCaluculate flag is set; tests then pause, win, lose or replay it and wait until a screen is
 * shown and has stopped animating. These waits have time limits, so a stuck screen fails a test
 * instead of hanging it. The text functions, the button effect and the star row are tested without
 * the main scene.
 */
#include <gtest/gtest.h>

#include "app/RouteController.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/data/PlayerModel.h"
#include "core/ui/ScoreAddUISpawner.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "ride/BikeController.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "screens/EffectButtonClick.h"
#include "screens/GameplayUI.h"
#include "screens/PausedUI.h"
#include "screens/SecondChangeUI.h"
#include "screens/SelectModeUI.h"
#include "screens/SelectThemeUI.h"
#include "screens/Stars.h"
#include "screens/WinMissionUI.h"
#include "services/ads/AdsController.h"
#include "support/MainSceneFixture.h"

using Orvane::GameplayUI;
using Orvane::LevelModel;

namespace {

// The game's main scene over a fresh save, started up, with level 1 of the first campaign ridden.
class RideScreensTest : public MainSceneFixture {
 protected:
  // Starts a level of the current campaign and runs until its first count-down has ended.
  bool Ride(int levelId = 1, bool firstRace = false) {
    // A false result means that startup failed or that the count-down did not end within 20 s, so
    // callers assert on it.
    if (!StartUp()) return false;
    Orvane::DataManager& data = *Orvane::DataManager::Instance();
    // Written before StartLevel so that the flag already stands when the level starts.
    data.playerModel().isFirstRace = firstRace;
    Orvane::RouteController::Instance()->StartLevel(data.CurrentCampaign()->GetLevel(levelId));
    // The calculator may not exist yet while the level is being set up, so the pointer is tested
    // before its flag.
    return eng.RunUntil([&] { return Calculator() && Calculator()->isCaluculate; }, 20, kFrame);
  }
  void Run(float seconds) { eng.RunFor(seconds, kFrame); }
  bool RunUntil(const std::function<bool()>& condition, float seconds) {
    return eng.RunUntil(condition, seconds, kFrame);
  }

  // These accessors dereference singletons without a check, so they are meant for use after
  // startup has succeeded. Calculator returns the pointer instead, for waits that may begin before
  // it exists.
  static Orvane::UIManager& Ui() { return *Orvane::UIManager::Instance(); }
  static GameplayUI& Hud() { return *Ui().GetUI<GameplayUI>(); }
  static IngameCalculator* Calculator() { return IngameCalculator::Instance(); }
  static LevelController& Level() { return *LevelController::Instance(); }
  template <class T>
  static T& Screen() {
    return *Ui().GetUI<T>();
  }
  template <class T>
  bool Shown() {
    // A screen that is still sliding in takes no taps, so being shown here also requires that its
    // animation has ended.
    T& screen = Screen<T>();
    return screen.isShow && !screen.animating;
  }
  // The result tells whether the press was taken, which the pause test uses to see a press
  // refused.
  static bool Click(const std::string& path) { return engine::EventSystem::Current().Click(path); }
};

// Gives the targets different values, so that a text built from the wrong field shows a wrong
// number. Inside RideScreensTest the same name means the level controller accessor, which hides
// this function there.
LevelModel Level(MODE_TYPE mode, LEVEL_TYPE type) {
  LevelModel level;
  level.Name = "Level";
  level.Mode = mode;
  level.LevelType = type;
  level.TargetFinishTime = 65;
  level.TargetNearMiss = 10;
  level.TargetSpeed = 150;
  level.TargetRideTime = 90;
  level.TargetRideDis = 2;
  return level;
}

}  // namespace

TEST(HudTextTest, TheMissionLineAndTheRemainingTextFollowTheLevelType) {
  struct Case {
    LEVEL_TYPE type;
    const char* mission;
    const char* remaining;
  };
  IngameCalculator calculator;
  // The fractions show the rounding: 12.4 s is written as 12 and 97.6 as 98.
  calculator.timePlayed = 12.4f;
  calculator.totalNearMissCount = 3;
  calculator.speedDisplay = 97.6f;
  for (const Case& c :
       {Case{LEVEL_TYPE::REACH_FINISH, "Finish level in 65 s", "12/65"},
        Case{LEVEL_TYPE::REACH_NEARMISS, "Near miss 10 vehicles", "3/10"},
        Case{LEVEL_TYPE::REACH_SPEED, "Reach a top speed of 150 km/h", "98/150"},
        Case{LEVEL_TYPE::RIDE_IN_TIME, "Ride 2 km in 90 s", "12/90"}, Case{LEVEL_TYPE::REACH_DISTANCE, "", ""},
        Case{LEVEL_TYPE::REACH_COMBO, "", ""}, Case{LEVEL_TYPE::REACH_WHEELIES, "", ""}}) {
    SCOPED_TRACE(std::string(EnumName(c.type)));
    LevelModel level = Level(MODE_TYPE::CAREER, c.type);
    EXPECT_EQ(GameplayUI::MissionText(level), c.mission);
    EXPECT_EQ(GameplayUI::RemainingText(level, calculator), c.remaining);
  }
  // Once the task is complete the text shows the target on both sides, 10/10, although the count
  // still stands at 3.
  calculator.isCompleteTask = true;
  EXPECT_EQ(GameplayUI::RemainingText(Level(MODE_TYPE::CAREER, LEVEL_TYPE::REACH_NEARMISS), calculator), "10/10");
}

TEST(HudTextTest, TheResultMissionLineFollowsTheLevelTypeAndTimeTrialCongratulates) {
  EXPECT_EQ(Orvane::WinMissionUI::MissionText(Level(MODE_TYPE::CAREER, LEVEL_TYPE::REACH_SPEED)),
            "REACH A TOP OF SPEED150 KM/H");
  EXPECT_EQ(Orvane::WinMissionUI::MissionText(Level(MODE_TYPE::CAREER, LEVEL_TYPE::RIDE_IN_TIME)),
            "FINISH LEVEL IN 90 S");
  EXPECT_EQ(Orvane::WinMissionUI::MissionText(Level(MODE_TYPE::CAREER, LEVEL_TYPE::REACH_COMBO)), "");
  LevelModel trial = Level(MODE_TYPE::TIME_TRIAL, LEVEL_TYPE::REACH_FINISH);
  // A time trial takes BaseTime, here 80, and not the finish target of 65 that the same level
  // carries.
  trial.BaseTime = 80;
  EXPECT_EQ(Orvane::WinMissionUI::MissionText(trial), "Congratulations on covering this distance in 80s");
}

TEST_F(RideScreensTest, TheFirstRideEverHasNoPauseButtonAfterItsCountDownAndALaterOneHas) {
  ASSERT_TRUE(Ride(1, true));
  GameplayUI& hud = Hud();
  EXPECT_TRUE(hud.isOutChallenge);
  EXPECT_TRUE(InputController::Instance()->canControll);
  EXPECT_FALSE(hud.BtnPause->gameObject()->activeSelf());
  // The flag is used up by the first count-down, so a later ride is no longer treated as the
  // first.
  EXPECT_FALSE(Orvane::DataManager::Instance()->playerModel().isFirstRace);
  // The career HUD: progress and remaining shown, no score, no time left.
  EXPECT_TRUE(hud.TransProgress->activeSelf());
  EXPECT_TRUE(hud.TransRemain->activeSelf());
  EXPECT_FALSE(hud.TransScore->activeSelf());
  EXPECT_FALSE(hud.TransTimeLeft->activeSelf());

  // A later count-down resumes the ride at its end and brings the controls back 0.2 s after.
  Level().OnPause();
  // Restarts the count-down of a paused ride; the pause button has to stay away until it is over.
  hud.AnimResume();
  EXPECT_FALSE(hud.BtnPause->gameObject()->activeSelf());
  ASSERT_TRUE(RunUntil([] { return Calculator()->isCaluculate; }, 5));
  // The ride counts again before the HUD animation moves. Its speed is still 0 at this point and
  // must be 1 after 0.25 s, just past the delay of 0.2 s.
  EXPECT_EQ(hud.AniIngame->speed, 0);
  Run(0.25f);
  EXPECT_EQ(hud.AniIngame->speed, 1);
  EXPECT_TRUE(hud.BtnPause->gameObject()->activeSelf());
}

TEST_F(RideScreensTest, TheSpeedDigitsRoundHalvesToEvenAndTheTextsFollowTheFigures) {
  ASSERT_TRUE(Ride());
  GameplayUI& hud = Hud();
  IngameCalculator& calculator = *Calculator();
  // Stops the calculator so that the ride does not overwrite the figures set below. FixedUpdate is
  // then called by hand to refresh the texts.
  calculator.StopCalculate();
  // 72.5 goes down to 72 and 73.5 goes up to 74. Rounding halves upwards would show 73 for the
  // first.
  for (auto [speed, shown] : {std::pair{72.5f, "72"}, {73.5f, "74"}, {0.4f, "0"}}) {
    calculator.speedDisplay = speed;
    hud.FixedUpdate();
    EXPECT_EQ(hud.txtDSpeed->text, shown) << speed;
  }
  // Distance keeps two decimals, 1.234 giving 1.23, and the high-speed time keeps one, 3.26 giving
  // 3.3.
  calculator.distanceCur = 1.234f;
  calculator.timeHighSpeed = 3.26f;
  hud.FixedUpdate();
  EXPECT_EQ(hud.txtCurDis->text, "1.23km");
  EXPECT_EQ(hud.txtHighSpeed->text, "3.3");
}

TEST_F(RideScreensTest, AnEarlyDropRefillsAtOnceYetTheDrainStillRestartsTheRefillAtItsEnd) {
  ASSERT_TRUE(Ride());
  GameplayUI& hud = Hud();
  IngameCalculator& calculator = *Calculator();
  // Waits out the first filling of the gauge with 0.1 s to spare, so that the drain below starts
  // from a full one.
  Run(calculator.timeRefill + 0.1f);
  EXPECT_FALSE(calculator.isLiftRefill);
  EXPECT_NEAR(hud.liftFillImg->fillAmount(), GameplayUI::kLiftFull, 1e-3f);

  hud.CountDownLift();
  Run(1);
  hud.RefillLift();  // the front wheel came down early
  EXPECT_TRUE(calculator.isLiftRefill);
  // The drain began 1 s ago and is not cancelled by the refill. This run stops 0.1 s before the
  // drain's end, and the next 0.2 s cross it.
  Run(calculator.maxTimeLift - 1 - 0.1f);
  float beforeTheDrainEnds = hud.liftFillImg->fillAmount();
  Run(0.2f);
  EXPECT_LT(hud.liftFillImg->fillAmount(), beforeTheDrainEnds);
  // The gauge falls back to empty when the drain ends. The tolerance leaves room for the roughly
  // 0.1 s of new refill that follows.
  EXPECT_NEAR(hud.liftFillImg->fillAmount(), GameplayUI::kLiftEmpty, 0.02f);
  EXPECT_TRUE(calculator.isLiftRefill);
}

TEST_F(RideScreensTest, PopUpsRiseFromTheirAnchorNewAndReusedAndGoBackToThePool) {
  ASSERT_TRUE(Ride());
  GameplayUI& hud = Hud();
  Orvane::ScoreAddUISpawner& pool = *hud.scoreSpawner;
  // Both rounds expect a single child in the holder, so the second must reuse the label that the
  // first gave back.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "new" : "reused");
    // A side of -1 stands for the left anchor, whose x position is compared below.
    hud.SpawnScoreUI(-1, 150);
    ASSERT_EQ(pool.PoolHolder->childCount(), 1u);
    engine::GameObject* label = pool.PoolHolder->GetChild(0);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "+150");
    engine::Vec3 anchor = hud.leftPos->transform().position();
    EXPECT_NEAR(label->transform().position().x, anchor.x, 1e-3f);
    float startY = label->transform().localPosition.y;
    // Just over a second brings the label 200 units up and fades it out. Half a second later it
    // must be inactive, ready for the next round.
    Run(1.05f);
    EXPECT_NEAR(label->transform().localPosition.y - startY, 200, 1e-3f);
    EXPECT_NEAR(label->GetComponent<engine::Text>()->color.a, 0, 1e-3f);
    Run(0.5f);
    EXPECT_FALSE(label->activeSelf());
  }
  // A whole number of seconds is written without decimals, "+3s", while 2.5 keeps its fraction.
  hud.SpawnTimeUI(1, 3);
  EXPECT_EQ(pool.PoolHolder->GetChild(0)->GetComponent<engine::Text>()->text, "+3s");
  hud.SpawnTimeUI(0, 2.5f);
  hud.SpawnTextUI(7);  // no such side: the label stays where the pool had it
  // The three labels are in use together, so the pool had to grow from one child to three.
  ASSERT_EQ(pool.PoolHolder->childCount(), 3u);
  EXPECT_EQ(pool.PoolHolder->GetChild(1)->GetComponent<engine::Text>()->text, "+2.5s");
  EXPECT_EQ(pool.PoolHolder->GetChild(2)->GetComponent<engine::Text>()->text, "+Near Miss");
  pool.HideAllScore();
  EXPECT_EQ(pool.inPoolObject.size(), 3u);
  // With the HUD inactive a spawn must take nothing from the pool, which still holds its three
  // free labels.
  hud.gameObject()->SetActive(false);
  hud.SpawnScoreUI(0, 10);
  EXPECT_EQ(pool.inPoolObject.size(), 3u);
}

TEST_F(RideScreensTest, PauseShowsTheMenuAndContinueResumesAfterTheCountDownOnly) {
  ASSERT_TRUE(Ride());
  ASSERT_TRUE(Click("GameplayUI/BtnPause"));
  // The pause passes the interstitial gate first, which may show an ad.
  ASSERT_TRUE(RunUntil([&] { return Shown<Orvane::PausedUI>(); }, 30));
  EXPECT_FALSE(Calculator()->isCaluculate);
  // A count-down ending under the menu starts nothing.
  Hud().CountDownDoneAnim();
  EXPECT_FALSE(Calculator()->isCaluculate);
  ASSERT_TRUE(Click("PausedUI/btnResume"));
  EXPECT_FALSE(Click("PausedUI/btnResume"));  // the menu hides: a second press is not taken
  // Three seconds after the press the ride must still stand, because the count-down has to finish
  // first. The wait below allows five more.
  Run(3);
  EXPECT_FALSE(Calculator()->isCaluculate);
  ASSERT_TRUE(RunUntil([] { return Calculator()->isCaluculate; }, 5));
  EXPECT_FALSE(Screen<Orvane::PausedUI>().isShow);
}

TEST_F(RideScreensTest, TheOfferFailsTheLevelOnceWhenUnansweredDeclinedOrTappedTwice) {
  // None lets the offer run out; the other two refuse it after two seconds, once or twice in a
  // row.
  enum class Answer { None, NoAtTwoSeconds, NoTwice };
  for (Answer answer : {Answer::None, Answer::NoAtTwoSeconds, Answer::NoTwice}) {
    SCOPED_TRACE(static_cast<int>(answer));
    if (answer == Answer::None) {
      ASSERT_TRUE(Ride(4));
    } else {
      Orvane::RouteController::Instance()->StartLevel(Orvane::DataManager::Instance()->CurrentCampaign()->GetLevel(4));
      // Startup is done in the first round alone. Asking also for a ride that has not ended keeps
      // the finished one from being taken for the new one.
      ASSERT_TRUE(RunUntil([] { return Calculator()->isCaluculate && !Level().IsRideEnded(); }, 20));
    }
    // Read in each round, because the losses of earlier rounds may already be counted in it.
    int lostBefore = Level().totalLose;
    Level().OnPause();
    Orvane::SecondChangeUI& offer = Screen<Orvane::SecondChangeUI>();
    Ui().ShowPopup<Orvane::SecondChangeUI>(false);
    ASSERT_TRUE(RunUntil([&] { return Shown<Orvane::SecondChangeUI>(); }, 2));
    if (answer == Answer::None) {
      // At 4.8 s the ride must still be open and at 5.2 s it must have ended, so an unanswered
      // offer lasts about five seconds.
      Run(4.8f);
      EXPECT_FALSE(Level().IsRideEnded());
      Run(0.4f);
    } else {
      Run(2);
      offer.OnNo();
      if (answer == Answer::NoTwice) offer.OnNo();
      // Passes the moment at which an unanswered offer would have run out, so a second loss
      // counted by the timer would show up here.
      Run(6);
    }
    EXPECT_TRUE(Level().IsRideEnded());
    EXPECT_EQ(Level().totalLose, lostBefore + 1);
    ASSERT_TRUE(RunUntil([&] { return Shown<Orvane::WinMissionUI>(); }, 3));
  }
}

TEST_F(RideScreensTest, ARevivingAdBringsTheRideBackWithItsMusicAndOtherRewardsChangeNothing) {
  ASSERT_TRUE(Ride(4));
  Orvane::AdsController& ads = *Orvane::AdsController::Instance();
  Level().OnPause();
  Ui().ShowPopup<Orvane::SecondChangeUI>(false);
  ASSERT_TRUE(RunUntil([&] { return Shown<Orvane::SecondChangeUI>(); }, 2));
  Run(1);
  // A reward of another kind must leave the offer on screen.
  ads.OnRewardComplete.Raise(Orvane::ADTYPE::SPIN);
  EXPECT_TRUE(Screen<Orvane::SecondChangeUI>().isShow);
  Screen<Orvane::SecondChangeUI>().OnWatchAds();
  // The events are raised by hand, so the test does not depend on how an ad ends. A second one
  // must not add time again: 15 stays 15.
  ads.OnRewardComplete.Raise(Orvane::ADTYPE::REVIVE);
  ads.OnRewardComplete.Raise(Orvane::ADTYPE::REVIVE);
  EXPECT_EQ(Calculator()->timeLeft, 15);
  // The rewarded ad asked for may still be showing, the game frozen under it.
  ASSERT_TRUE(RunUntil([] { return Calculator()->isCaluculate; }, 60));
  Run(6);  // well past the gauge: the offer was answered
  EXPECT_FALSE(Level().IsRideEnded());
  // The volume has to be back at the player's own setting after the revival.
  EXPECT_NEAR(MusicManager::Instance()->music->volume(), Orvane::DataManager::Instance()->playerModel().music, 1e-3f);
}

TEST_F(RideScreensTest, AWonRideFillsItsResultAndAGrantedDoublingPaysOnce) {
  ASSERT_TRUE(Ride());
  Level().CompleteLevel();
  Orvane::WinMissionUI& result = Screen<Orvane::WinMissionUI>();
  // A shown screen is not enough here: the wait also requires that the next button can be used
  // before the result is read.
  ASSERT_TRUE(RunUntil([&] { return Shown<Orvane::WinMissionUI>() && result.BtnNext->interactable; }, 20));
  EXPECT_TRUE(result.BtnX2->gameObject()->activeSelf());
  EXPECT_FALSE(result.BtnReplay->gameObject()->activeSelf());
  EXPECT_EQ(result.TxtExp->text, std::to_string(LevelRewardCalculator::Instance()->expReward));
  // The confetti plays over the paused ride.
  ASSERT_TRUE(result.particleWin);
  EXPECT_TRUE(result.particleWin->gameObject()->activeInHierarchy());
  EXPECT_TRUE(result.particleWin->isPlaying());
  EXPECT_GT(result.particleWin->emitter.particleCount(), 0);

  // A fixed total makes the outcome known: 1250 more in cash and a doubled text of "2,500".
  LevelRewardCalculator::Instance()->cashTotal = 1250;
  Orvane::PlayerModel& player = Orvane::DataManager::Instance()->playerModel();
  int cashBefore = player.currentCash;
  Orvane::AdsController& ads = *Orvane::AdsController::Instance();
  ads.OnRewardComplete.Raise(Orvane::ADTYPE::X2_COMPLETE_CAREER);  // no ad was asked for
  EXPECT_EQ(player.currentCash, cashBefore);
  // From here an ad counts as asked for. Of the three events that follow, the first is of the
  // wrong kind, the second pays, and the third must find nothing left to pay.
  result.OnWatchAdsX2();
  ads.OnRewardComplete.Raise(Orvane::ADTYPE::SPIN);
  ads.OnRewardComplete.Raise(Orvane::ADTYPE::X2_COMPLETE_CAREER);
  ads.OnRewardComplete.Raise(Orvane::ADTYPE::X2_COMPLETE_CAREER);
  EXPECT_EQ(player.currentCash, cashBefore + 1250);
  // Gives the screen time to show the doubled amount and to swap the doubling button for the
  // replay button.
  Run(1.1f);
  EXPECT_EQ(result.TxtReward->text, "2,500");
  EXPECT_FALSE(result.BtnX2->gameObject()->activeSelf());
  EXPECT_TRUE(result.BtnReplay->gameObject()->activeSelf());
}

TEST_F(RideScreensTest, ALostRideShowsTheFailureAndItsNextStaysOff) {
  ASSERT_TRUE(Ride(4));
  Level().FailLevel();
  Orvane::WinMissionUI& result = Screen<Orvane::WinMissionUI>();
  // No wait for the next button this time, since it stays disabled after a loss.
  ASSERT_TRUE(RunUntil([&] { return Shown<Orvane::WinMissionUI>(); }, 5));
  Run(1);
  EXPECT_EQ(result.TxtWinLose->text, "MISSION FAILED!");
  // Full red without green marks the mission name as failed.
  EXPECT_EQ(result.TxtMissionName->color.r, 1);
  EXPECT_EQ(result.TxtMissionName->color.g, 0);
  EXPECT_EQ(result.TxtReward->text, "0");
  EXPECT_FALSE(result.particleWin->gameObject()->activeSelf());
  EXPECT_EQ(result.particleWin->emitter.particleCount(), 0);
  EXPECT_FALSE(result.BtnX2->gameObject()->activeSelf());
  EXPECT_TRUE(result.BtnReplay->gameObject()->activeSelf());
  EXPECT_FALSE(result.BtnNext->interactable);
  result.ActiveButtons(true);  // as the level-up screen does when it closes
  // Enabling the buttons from outside must not open the way onwards after a loss, though it does
  // enable the replay.
  EXPECT_FALSE(result.BtnNext->interactable);
  EXPECT_TRUE(result.BtnReplay->interactable);
}

TEST_F(RideScreensTest, ReplayingAnEndlessRideRacesTheChosenRoadAgain) {
  ASSERT_TRUE(StartUp());
  Orvane::DataManager::Instance()->playerModel().isFirstRace = false;
  // An endless ride is started through the screens instead of Ride: the mode and the road are
  // chosen first, and OnRace then starts from those choices.
  Screen<Orvane::SelectModeUI>().curretMode = static_cast<int>(MODE_TYPE::ENDLESS);
  Orvane::SelectThemeUI& themes = Screen<Orvane::SelectThemeUI>();
  themes.OnSelectTheme(0);
  themes.OnRace();
  ASSERT_TRUE(RunUntil([] { return Calculator() && Calculator()->isCaluculate; }, 20));
  Run(3);
  float ridden = Calculator()->timePlayed;
  // With more than 2 s ridden, a running time below 1 s after the replay can come from a new ride
  // alone.
  ASSERT_GT(ridden, 2);

  Level().OnReplay();
  EXPECT_TRUE(RunUntil([&] { return Calculator() && Calculator()->isCaluculate && Calculator()->timePlayed < 1; }, 20))
      << "still riding the first ride, at " << (Calculator() ? Calculator()->timePlayed : -1) << " s";
}

TEST(EffectButtonClickTest, ASecondDownShrinksOnceAndAnUpWithoutADownDoesNothing) {
  engine::Engine eng;
  engine::GameObject* object = engine::GameObject::Create("Button");
  auto* effect = object->AddComponent<Orvane::EffectButtonClick>();
  engine::PointerEventData data;
  // No press came before this release, so the scale must still be exactly 1 after the wait.
  effect->OnPointerUp(data);
  eng.RunFor(0.5f);
  EXPECT_EQ(object->transform().localScale.x, 1);
  effect->OnPointerDown(data);
  eng.RunFor(0.05f);
  effect->OnPointerDown(data);  // no second shrink: the first goes on
  // Together with the 0.05 s before the second press, 0.15 s have passed since the first. The
  // scale must be 0.9 by then, not a further step smaller.
  eng.RunFor(0.1f);
  EXPECT_NEAR(object->transform().localScale.x, 0.9f, 1e-3f);
  effect->OnPointerUp(data);
  eng.RunFor(0.4f);
  EXPECT_NEAR(object->transform().localScale.x, 1, 1e-3f);
  effect->OnPointerDown(data);
  // No frame runs after this call, so the scale must be restored at once and not by an animation.
  effect->ResetScale();
  EXPECT_EQ(object->transform().localScale.x, 1);
  EXPECT_FALSE(effect->isPressed);
}

TEST(StarsTest, StarsLightFromTheFirst) {
  engine::Engine eng;
  engine::GameObject* row = engine::GameObject::Create("Stars");
  auto* stars = row->AddComponent<Orvane::Stars>();
  stars->starOn = "on";
  stars->starOff = "off";
  for (int i = 0; i < 3; ++i)
    stars->star.emplace_back(engine::GameObject::Create("Star", row)->AddComponent<engine::Image>());
  // The count may exceed the row: 5 on three stars lights the whole row and does not run past its
  // end.
  for (auto [count, expected] : {std::pair{0, "off off off"}, {2, "on on off"}, {5, "on on on"}}) {
    stars->SetStars(count);
    std::string shown;
    for (auto& image : stars->star) shown += (shown.empty() ? "" : " ") + image->sprite;
    EXPECT_EQ(shown, expected) << count;
  }
}
