/*
 * Drives the ads controller through interstitials in a simulated engine, where Step moves time on
 * and lets answers of the simulated network arrive. One table covers the outcomes of ShowInter,
 * another the return to the app; a row prepares the world, then the parameterised test acts and
 * checks. The single tests follow timing: pacing, the freeze of game time and sound, and the
 * hand-over from the network thread. The controller keeps its state in public fields such as
 * ShowAds and hideApp, so the order of calls and steps matters.
 */
#include <string>

#include "AdsFixture.h"

using Orvane::AD_MEDIATION;
using Orvane::InterName;

namespace {

// Ready ads, past the first-interstitial wait.
void BuildReady(AdsWorld& world, const std::function<void(Orvane::AdsController&)>& configure = {}) {
  world.Build(configure);
  world.StartRegularAds();
  // The first interstitial has to wait 1 s (TimeFirstInter); without this step a ShowInter that
  // follows would be turned away as too early.
  world.Step(1.5f);
}

struct InterCase {
  const char* name;
  std::function<void(Orvane::AdsController&)> configure;
  std::function<void(AdsWorld&)> before;
  // True when ShowInter runs the action before it returns because no ad is shown; false when the
  // action waits for an ad to close or to fail.
  bool runsAtOnce;
};

const InterCase kInterCases[] = {
    {"SwitchedOffRemotely", {}, [](AdsWorld& w) { w.remote().ShowInter = false; }, true},
    {"Paced",
     {},
     [](AdsWorld& w) {
       // The first ad closes itself after 3 s, so at 4 s the second call meets the pacing limit
       // and not an ad still on screen.
       w.ads->ShowInter("first", {});
       w.Step(4);
     },
     true},
    {"NoUnit", [](Orvane::AdsController& a) { a.InterAds.pop_back(); }, {}, true},
    {"NotReady", {}, [](AdsWorld& w) { w.Inter(InterName::Inter_Default).interstitial->Destroy(); }, true},
    {"ShownAndClosed", {}, {}, false},
    {"FailedToShow", {}, [](AdsWorld& w) { w.network().SetShowsFail(true); }, false},
    {"MediationNone", [](Orvane::AdsController& a) { a.Mediation = AD_MEDIATION::NONE; }, {}, true},
    {"MediationMax", [](Orvane::AdsController& a) { a.Mediation = AD_MEDIATION::MAX; }, {}, true},
    {"MediationIron", [](Orvane::AdsController& a) { a.Mediation = AD_MEDIATION::IRON; }, {}, false},
    {"MediationIronWithoutInterstitials", [](Orvane::AdsController& a) { a.Mediation = AD_MEDIATION::IRON; },
     [](AdsWorld& w) { w.remote().UseAdmobInter = false; }, true},
};

class InterCompletionTest : public ::testing::TestWithParam<InterCase>, public AdsWorld {};

TEST_P(InterCompletionTest, TheActionBehindAnInterstitialRunsExactlyOnce) {
  const InterCase& c = GetParam();
  BuildReady(*this, c.configure);
  if (c.before) c.before(*this);
  int runs = 0;
  ads->ShowInter("case", [&runs] { ++runs; });
  // Checked before time moves, which tells a direct run from a later one. The 5 s step then
  // outlasts the ad's 3 s, so a second run on closing would show up as 2.
  EXPECT_EQ(runs, c.runsAtOnce ? 1 : 0);
  Step(5);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, InterCompletionTest, ::testing::ValuesIn(kInterCases),
                         [](const auto& info) { return std::string(info.param.name); });

class InterstitialTest : public AdsFixture {};

TEST_F(InterstitialTest, TheFirstInterstitialWaitsForItsDelayAndEveryAttemptRestartsThePacing) {
  Build();
  // Within TimeFirstInter (1 s) of the start: too early, and the first check is spent.
  int runs = 0;
  auto action = [&runs] { ++runs; };
  ads->ShowInter("early", action);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(logs.Contains("[AdsController] Time less than duration config"));

  // 31 s on, an attempt with no ad ready still restarts the clock.
  StartRegularAds();
  Step(30);
  Inter(InterName::Inter_Default).interstitial->Destroy();
  ads->ShowInter("not ready", action);
  EXPECT_EQ(runs, 2);
  EXPECT_NEAR(ads->lastAdTime, eng.time().unscaledTime, 0.02);
  ads->LoadAdmobInter(InterName::Inter_Default);
  Step(10);
  logs.Clear();
  ads->ShowInter("too soon", action);
  EXPECT_EQ(runs, 3);
  EXPECT_TRUE(logs.Contains("[AdsController] Time less than duration config"));

  // The not-ready attempt is now 10 + 21 = 31 s old, enough for the pacing, where 10 s was too
  // little. The count stays at 3 because the action waits behind the shown ad.
  Step(21);
  ads->ShowInter("paced", action);
  EXPECT_EQ(runs, 3);
  EXPECT_TRUE(ads->ShowAds);
}

TEST_F(InterstitialTest, AShownAdFreezesGameTimeAndFadesTheSoundOnRealTime) {
  Build();
  StartRegularAds();
  Step(1.5f);
  ads->ShowInter("freeze", {});
  EXPECT_TRUE(ads->ShowAds);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  const double gameTime = eng.time().time;
  // Real time still runs: 0.3 s is enough to fade the sound out, and 0.3 + 2.5 = 2.8 s stops just
  // short of the ad's closing.
  Step(0.3f);
  EXPECT_NEAR(volume(), 0, 0.01);
  Step(2.5f);
  EXPECT_EQ(eng.time().time, gameTime);
  EXPECT_EQ(engine::Time::timeScale(), 0);

  Step(0.3f);  // the ad closes itself 3 s after it showed
  EXPECT_TRUE(logs.Contains("[AdsController] Admob Inter_Default close"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_GT(eng.time().time, gameTime);
  // About 0.5 s after closing, the sound is partly back and ShowAds still holds; 0.7 s later both
  // have settled.
  Step(0.4f);
  EXPECT_GT(volume(), 0.2f);
  EXPECT_LT(volume(), 0.8f);
  EXPECT_TRUE(ads->ShowAds);
  Step(0.7f);
  EXPECT_NEAR(volume(), 1, 0.01);
  EXPECT_FALSE(ads->ShowAds);
}

// The clear from the first OpenGameSound would fall due about 1 s after it. The second Freeze
// comes at 0.5 s and ShowAds is still set at 2 s, so it takes a fresh OpenGameSound to end the
// freeze.
TEST_F(InterstitialTest, ANewFreezeCancelsThePendingClearOfShowAds) {
  Build();
  ads->Freeze();
  ads->OpenGameSound();
  Step(0.5f);
  ads->Freeze();
  Step(1.5f);
  EXPECT_TRUE(ads->ShowAds);
  ads->OpenGameSound();
  Step(1.1f);
  EXPECT_FALSE(ads->ShowAds);
}

TEST_F(InterstitialTest, AnswersFromTheNetworkThreadChangeNothingUntilTheMainThreadRunsThem) {
  Build();
  ads->LoadAdmobInter(InterName::Inter_Default);
  Orvane::AdmobInter& unit = Inter(InterName::Inter_Default);
  ASSERT_TRUE(unit.isLoading);
  // Moves the worker's clock directly instead of calling Step, so no frame runs the queued answer.
  // Settle waits for the worker; without it the checks would race with that thread.
  network().worker().AdvanceTo(eng.time().unscaledTime + 1);
  network().worker().Settle();
  EXPECT_GT(eng.dispatcher().Pending(), 0u);
  EXPECT_TRUE(unit.isLoading);
  EXPECT_FALSE(unit.Ready());
  eng.dispatcher().Drain();
  EXPECT_FALSE(unit.isLoading);
  EXPECT_TRUE(unit.Ready());
}

struct ReturnCase {
  const char* name;
  std::function<void(AdsWorld&)> before;
  bool comeBackAd;
};

const ReturnCase kReturnCases[] = {
    {"AfterAPlainAbsence", {}, true},
    {"BeforeTheGameRuns", [](AdsWorld& w) { w.ads->gameLoaded = false; }, false},
    {"AfterClickingAnInterstitial", [](AdsWorld& w) { w.ads->hideApp = true; }, false},
    {"WhileAnAdShows", [](AdsWorld& w) { w.ads->ShowInter("now", {}); }, false},
    {"WithinASecondOfAnAdClosing",
     [](AdsWorld& w) {
       w.ads->ShowInter("now", {});
       w.Step(3.5f);
     },
     false},
    {"WithNoInterstitialReady", [](AdsWorld& w) { w.Inter(InterName::Inter_Default).interstitial->Destroy(); }, false},
    {"WhileAComeBackAdIsPending", [](AdsWorld& w) { w.ads->loadOpenAd = true; }, false},
};

class ReturnToAppTest : public ::testing::TestWithParam<ReturnCase>, public AdsWorld {};

TEST_P(ReturnToAppTest, ReturningToTheAppAsksForAComeBackAdOnlyWhenItMay) {
  const ReturnCase& c = GetParam();
  BuildReady(*this);
  ads->gameLoaded = true;
  int comeBacks = 0;
  ads->OnAppOpenLoad.Subscribe([&comeBacks](bool active) { comeBacks += active ? 1 : 0; });
  // Comes after gameLoaded is set, so that a row can clear it again.
  if (c.before) c.before(*this);
  eng.SetApplicationPaused(true);
  eng.SetApplicationPaused(false);
  Step(0.1f);
  EXPECT_EQ(comeBacks, c.comeBackAd ? 1 : 0);
  // Coming back uses up hideApp, even in the row that set it.
  EXPECT_FALSE(ads->hideApp);
}

INSTANTIATE_TEST_SUITE_P(Returns, ReturnToAppTest, ::testing::ValuesIn(kReturnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialTest, TheReturnAfterAClickedInterstitialIsSkippedAndTheNextOneIsNot) {
  Build();
  StartRegularAds();
  ads->gameLoaded = true;
  ads->hideApp = true;
  int comeBacks = 0;
  ads->OnAppOpenLoad.Subscribe([&comeBacks](bool) { ++comeBacks; });
  // Here the ad network reports the return, not the engine's pause and resume. The first report
  // uses up hideApp without raising the event; the second raises it and marks a come-back ad as
  // pending in loadOpenAd.
  network().ReportAppState(platform::AppState::Foreground);
  Step(0.1f);
  EXPECT_EQ(comeBacks, 0);
  network().ReportAppState(platform::AppState::Foreground);
  Step(0.1f);
  EXPECT_EQ(comeBacks, 1);
  EXPECT_TRUE(ads->loadOpenAd);
}

}  // namespace
