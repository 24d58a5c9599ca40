/*
 * Checks that the splash phase comes to an end whatever the two splash ads do. InitSplashInter
 * starts the interstitial and the mrec, and the controller raises OnFirstAdsLoaded and sets
 * loadAllAds when it is done waiting; the table rows vary fill, ids, units and switches. Separate
 * tests fix the moment of settling and the preloads after the network comes back.
 */
#include <string>

#include "AdsFixture.h"

using Orvane::InterName;
using Orvane::MrecName;

namespace {

struct SplashCase {
  const char* name;
  std::function<void(Orvane::AdsController&)> configure;
  std::function<void(AdsWorld&)> before;
  // Real seconds by which the first ads have settled.
  float settledBy;
};

// The limits follow from the loading: 0.1 s where nothing is requested, 1 s where an answer comes
// or a load cannot start, and 31 s where a silent network has to run into the 30 s timeout.
const SplashCase kSplashCases[] = {
    {"BothFill", {}, {}, 1},
    {"LanguageAndAgeChosen", {}, [](AdsWorld& w) { w.data->playerModel().chooseAge = true; }, 1},
    {"NoFill", {}, [](AdsWorld& w) { w.network().SetFillMode(platform::AdFillMode::NoFill); }, 1},
    {"NetworkSilent", {}, [](AdsWorld& w) { w.network().SetFillMode(platform::AdFillMode::Silent); }, 31},
    {"NoSplashInterstitialUnit", [](Orvane::AdsController& a) { a.InterAds.erase(a.InterAds.begin()); }, {}, 1},
    {"SplashInterstitialOffAndNoMrecWanted", [](Orvane::AdsController& a) { a.useMrecOpen = false; },
     [](AdsWorld& w) { w.remote().UseAdmobInterSplash = false; }, 0.1f},
    {"SplashInterstitialWithoutIds", {}, [](AdsWorld& w) { w.Inter(InterName::Inter_Open).inter_android.clear(); }, 1},
    {"MrecWithoutIds", {}, [](AdsWorld& w) { w.Mrec(MrecName::Mrec_Open).mrec_android.clear(); }, 1},
    {"NoMrecUnit", [](Orvane::AdsController& a) { a.mrec_banner.clear(); }, {}, 1},
    {"AdsOffRemotely", {}, [](AdsWorld& w) { w.remote().ShowInter = false; }, 0.1f},
    {"SplashInterstitialCapped",
     {},
     [](AdsWorld& w) {
       Orvane::AdmobInter& open = w.Inter(InterName::Inter_Open);
       // With one failure counted and the load time set to now, the unit is inside its capping
       // rest, so the splash must settle without its ad.
       open.cappingFail = true;
       open.failCount = 1;
       open.timeLoad = w.eng.time().unscaledTime;
     },
     1},
};

class SplashTest : public ::testing::TestWithParam<SplashCase>, public AdsWorld {};

TEST_P(SplashTest, TheSplashAdsAlwaysSettle) {
  const SplashCase& c = GetParam();
  Build(c.configure);
  if (c.before) c.before(*this);
  int settled = 0;
  // Subscribed before the start, since a case with nothing to load could settle during the call.
  ads->OnFirstAdsLoaded.Subscribe([&settled] { ++settled; });
  ads->InitSplashInter();
  Step(c.settledBy);
  EXPECT_GE(settled, 1);
  EXPECT_TRUE(ads->loadAllAds);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashTest, ::testing::ValuesIn(kSplashCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SplashOrderTest : public AdsFixture {};

TEST_F(SplashOrderTest, WithTheMrecWantedTheFirstAdsWaitForBothSplashAds) {
  Build();
  int settled = 0;
  ads->OnFirstAdsLoaded.Subscribe([&settled] { ++settled; });
  network().SetFillMode(platform::AdFillMode::Silent);
  ads->InitSplashInter();
  Step(29);
  EXPECT_EQ(settled, 0);
  // Both time out; the first ads settle once, with the second of them.
  Step(2);
  EXPECT_EQ(settled, 1);
  EXPECT_TRUE(logs.Contains("[AdsController] Admob Mrec_Open load fail, message: no answer in time"));
}

TEST_F(SplashOrderTest, AfterTheNetworkReturnsThePreloadsRunAgain) {
  engine::Device::Current().SetReachability(engine::NetworkReachability::NotReachable);
  Build();
  ads->InitSplashInter();
  Step(2);
  EXPECT_FALSE(ads->AdmobInterReady(InterName::Inter_Default));
  EXPECT_FALSE(ads->IsRewardReady());
  engine::Device::Current().SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The test calls this itself once the device is reachable again; the default interstitial and
  // the reward, both missing after 2 s offline, are then ready within 1 s.
  ads->InitGoogleAds();
  Step(1);
  EXPECT_TRUE(ads->AdmobInterReady(InterName::Inter_Default));
  EXPECT_TRUE(ads->IsRewardReady());
}

}  // namespace
