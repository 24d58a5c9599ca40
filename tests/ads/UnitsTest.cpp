/*
 * Tests the ad units behind the controller: interstitial, reward and mrec, with their loading,
 * failure, showing and placement. A load reports back through controller events, while the unit
 * keeps its own state in fields such as isLoading, failCount and isDisplayed. The tests set up
 * ids, fields or the network's fill behaviour, step time to let answers come in, and then read
 * state, events and log lines.
 */
#include <string>

#include "AdsFixture.h"
#include "engine/ui/Button.h"
#include "platform/ads/BannerView.h"
#include "platform/native/LocalNativeAds.h"

using Orvane::ADTYPE;
using Orvane::AD_MEDIATION;
using Orvane::InterName;
using Orvane::MrecName;
using Orvane::RectanglePosition;

namespace {

class UnitsTest : public AdsFixture {
 protected:
  // Inter_Default with three ids, the first two without ads.
  void BuildThreeIds() {
    // The last interstitial unit is Inter_Default; the first is Inter_Open.
    Build([](Orvane::AdsController& a) { a.InterAds.back().inter_android = {"a", "b", "c"}; });
    network().SetUnitFills("a", false);
    network().SetUnitFills("b", false);
  }
};

TEST_F(UnitsTest, TheWaterfallTriesTheNextIdAfterEachNoFillUntilOneFills) {
  BuildThreeIds();
  Orvane::AdmobInter& unit = Inter(InterName::Inter_Default);
  // Starts above zero so that the reset to 0 after the fill can be seen.
  unit.failCount = 5;
  EXPECT_TRUE(ads->LoadAdmobInter(InterName::Inter_Default));
  Step(2);
  EXPECT_EQ(logs.Count("[AdsController] Admob Inter_Default load: "), 3);
  EXPECT_EQ(logs.Count("[AdsController] Admob Inter_Default load fail: No fill."), 2);
  EXPECT_TRUE(logs.Contains("[AdsController] Admob Inter_Default load: c"));
  EXPECT_TRUE(unit.Ready());
  EXPECT_EQ(unit.failCount, 0);
  EXPECT_FALSE(unit.isLoading);
}

TEST_F(UnitsTest, WithTheFailureCapAFailedWaterfallRestsForItsCappingTime) {
  BuildThreeIds();
  network().SetUnitFills("c", false);
  Orvane::AdmobInter& unit = Inter(InterName::Inter_Default);
  unit.cappingFail = true;
  unit.cappingTime = 30;
  int failed = 0;
  ads->OnInterFailed.Subscribe([&failed] { ++failed; });
  ads->LoadAdmobInter(InterName::Inter_Default);
  Step(2);
  // The event comes once for the whole waterfall, while failCount grows with each of the three
  // ids.
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(unit.failCount, 3);

  logs.Clear();
  EXPECT_FALSE(ads->LoadAdmobInter(InterName::Inter_Default));
  // 2 + 27 = 29 s have passed, less than cappingTime even for the first id's load, so the request
  // is refused without a load line.
  Step(27);
  EXPECT_FALSE(ads->LoadAdmobInter(InterName::Inter_Default));
  EXPECT_EQ(logs.Count("load: "), 0);

  Step(3);  // past 30 s since the last id's load began
  network().SetUnitFills("a", true);
  EXPECT_TRUE(ads->LoadAdmobInter(InterName::Inter_Default));
  EXPECT_TRUE(logs.Contains("[AdsController] Admob Inter_Default load: a"));
  Step(1);
  EXPECT_TRUE(unit.Ready());
}

TEST_F(UnitsTest, ALoadRequestWhileLoadingIsIgnoredAndAnUnansweredLoadTimesOut) {
  Build();
  network().SetFillMode(platform::AdFillMode::Silent);
  int failed = 0;
  ads->OnRewardLoadFail.Subscribe([&failed] { ++failed; });
  EXPECT_TRUE(ads->LoadAdmobReward(Orvane::RewardName::Reward_Default));
  EXPECT_FALSE(ads->LoadAdmobReward(Orvane::RewardName::Reward_Default));
  EXPECT_FALSE(Reward().LoadAdmobReward(true));
  EXPECT_EQ(logs.Count("[AdsController] Admob Reward_Default load"), 1);
  // The timeout is 30 s: at 29.5 s the load is still open, at 30.5 s it has failed, and once only.
  // The refused requests before it add no failure of their own.
  Step(29.5f);
  EXPECT_TRUE(Reward().isLoading);
  Step(1);
  EXPECT_FALSE(Reward().isLoading);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Reward().failCount, 1);
}

TEST_F(UnitsTest, TheNativePathWithoutIdsReportsAFailedLoad) {
  Build([](Orvane::AdsController& a) {
    a.InterAds.back().useNative = true;
    a.InterAds.back().inter_android.clear();
  });
  int failed = 0;
  ads->OnInterFailed.Subscribe([&failed] { ++failed; });
  // Returns true although the load fails: the event is raised before the call returns, so no step
  // is needed.
  EXPECT_TRUE(ads->LoadAdmobInter(InterName::Inter_Default));
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(Inter(InterName::Inter_Default).isLoading);
}

TEST_F(UnitsTest, TheNativeFullScreenPathLoadsShowsAndCompletesOnceWithoutFreezing) {
  Build([](Orvane::AdsController& a) { a.InterAds.back().useNative = true; });
  ads->LoadAdmobInter(InterName::Inter_Default);
  Step(1);
  Orvane::AdmobInter& unit = Inter(InterName::Inter_Default);
  ASSERT_TRUE(unit.isReady);
  int runs = 0;
  // Called on the unit itself, which leaves out the controller's ShowInter and its pacing. Game
  // time keeps running while this ad shows, and the action still waits for it to close.
  unit.ShowAdmobInter([&runs] { ++runs; }, "native");
  Step(0.5f);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(runs, 0);
  Step(5);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(logs.Contains("OnAdClosedEvent"));
  EXPECT_EQ(logs.Count("OnPaidAdImpressionEvent"), 1);
}

TEST_F(UnitsTest, AFreshMrecIsKeptAndShownAtOnceWhileADisplayedOneIsReplaced) {
  Build();
  Orvane::MrecBanner& unit = Mrec(MrecName::Mrec_Default);
  ads->LoadMrec(MrecName::Mrec_Default);
  Step(1);
  ASSERT_TRUE(unit.isAvailable);
  Step(10);
  logs.Clear();
  EXPECT_TRUE(ads->LoadMrec(MrecName::Mrec_Default));
  EXPECT_EQ(logs.Count("request: "), 0) << "fresh: kept";

  Step(90);  // 100 s after its load, never displayed
  ads->ShowMrec(MrecName::Mrec_Default, true, RectanglePosition::None);
  EXPECT_TRUE(unit.isDisplayed);
  EXPECT_TRUE(unit.bannerView->visible());
  EXPECT_EQ(logs.Count("request: "), 0);

  ads->HideMrec(MrecName::Mrec_Default);
  EXPECT_FALSE(unit.bannerView->visible());
  // Hiding does not make the mrec fresh again: once displayed, it is requested anew. The log was
  // last cleared before the reload that kept the ad, so this is the single request since then.
  ads->LoadMrec(MrecName::Mrec_Default);
  EXPECT_EQ(logs.Count("[AdsController] Admob Mrec_Default request: "), 1) << "displayed: replaced";
}

TEST_F(UnitsTest, BannerPlacementFollowsTheWorkedExample) {
  eng.input().SetScreenSize({1080, 2400});
  network().SetDeviceScale(3);
  Build();
  // In units of the device scale the screen is 1080 / 3 = 360 wide and 2400 / 3 = 800 high, and
  // the view is 300 by 250.
  ads->ScreenScale = 3;
  ads->ScreenWidth = 360;
  auto view = network().CreateBanner("x", {300, 250}, platform::AdAnchor::TopLeft);
  ASSERT_EQ(view->WidthInPixels(), 900);
  ASSERT_EQ(view->HeightInPixels(), 750);
  // Bottom gives x = (360 - 300) / 2 = 30 and y = 800 - 250 = 550. An offset adds to x and takes
  // from y: 30 + 5 = 35, 550 - 10 = 540. Left and Right centre y at (800 - 250) / 2 = 275, less 6
  // = 269, with x counted from 0 or from 360 - 300 = 60. TopLeft ignores its offset.
  const struct {
    RectanglePosition position;
    Orvane::AdOffset offset;
    int x, y;
  } cases[] = {
      {RectanglePosition::Bottom, {0, 0}, 30, 550},
      {RectanglePosition::Bottom, {5, 10}, 35, 540},
      {RectanglePosition::Left, {4, 6}, 4, 269},
      {RectanglePosition::Right, {4, 6}, 64, 269},
      {RectanglePosition::TopLeft, {7, 7}, 0, 0},
  };
  Orvane::MrecBanner& unit = Mrec(MrecName::Mrec_Default);
  for (const auto& c : cases) {
    unit.SetBannerPos(view.get(), c.position, c.offset);
    EXPECT_EQ(view->x(), c.x) << Orvane::RectanglePositionText(c.position);
    EXPECT_EQ(view->y(), c.y) << Orvane::RectanglePositionText(c.position);
  }
}

struct RewardCase {
  const char* name;
  AD_MEDIATION mediation;
  bool ready;
  // Runs of the action given to ShowReward, counted apart from rewardEvents because MAX completes
  // without raising OnRewardComplete.
  int completions;
  int rewardEvents;
  int notReady;
};

const RewardCase kRewardCases[] = {
    {"AdmobReadyEarnsOnce", AD_MEDIATION::ADMOB, true, 1, 1, 0},
    {"AdmobNotReadySaysSoAndReloads", AD_MEDIATION::ADMOB, false, 0, 0, 1},
    {"MaxCompletesAtOnceWithoutTheEvent", AD_MEDIATION::MAX, true, 1, 0, 0},
    {"NoneDoesNothing", AD_MEDIATION::NONE, true, 0, 0, 0},
};

class RewardedTest : public ::testing::TestWithParam<RewardCase>, public AdsWorld {};

TEST_P(RewardedTest, ARewardIsGrantedOnlyWhenEarnedAndOnlyOnce) {
  const RewardCase& c = GetParam();
  Build([&c](Orvane::AdsController& a) { a.Mediation = c.mediation; });
  if (c.ready) StartRegularAds();
  int completions = 0, notReady = 0;
  std::vector<ADTYPE> events;
  ads->OnRewardComplete.Subscribe([&events](ADTYPE type) { events.push_back(type); });
  ads->OnRewardNotReady.Subscribe([&notReady] { ++notReady; });
  ads->ShowReward(ADTYPE::REVIVE, [&completions] { ++completions; });
  EXPECT_EQ(ads->rewardPlacement, "REVIVE");
  Step(7);
  EXPECT_EQ(completions, c.completions);
  EXPECT_EQ(static_cast<int>(events.size()), c.rewardEvents);
  for (ADTYPE type : events) EXPECT_EQ(type, ADTYPE::REVIVE);
  EXPECT_EQ(notReady, c.notReady);
  // The attempt itself sets off the reload, so an ad is ready by the end of the 7 s although this
  // row skipped StartRegularAds.
  if (c.notReady) {
    EXPECT_TRUE(ads->IsRewardReady()) << "reloaded";
  }
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedTest, ::testing::ValuesIn(kRewardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitsTest, ARewardedAdClosedBeforeItsEndGrantsNothing) {
  Build();
  StartRegularAds();
  int completions = 0;
  ads->ShowReward(ADTYPE::SPIN, [&completions] { ++completions; });
  Step(2);
  engine::GameObject* close = engine::GameObject::Find("AdOverlay/FullScreenAd/Close");
  ASSERT_NE(close, nullptr);
  // Closing at 2 s comes before the reward is earned: the action must not run, yet game time has
  // to be released.
  close->GetComponent<engine::Button>()->onClick.Raise();
  Step(1);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(logs.Contains("[AdsController] Admob Reward_Default close: SPIN"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace

TEST_F(UnitsTest, RemoteConfigurationReplacesTheIdsOfTheNamedInterstitialUnitsOnly) {
  Build();
  ads->SetInterIdAndroid(Orvane::InterName::Inter_Default, "remote-inter");
  // The whole list is replaced by the one remote id; the first unit, Inter_Open, keeps its own.
  EXPECT_EQ(ads->InterAds[0].inter_android, std::vector<std::string>{"open-1"});
  EXPECT_EQ(ads->InterAds[1].inter_android, std::vector<std::string>{"remote-inter"});
}
