/*
 * Covers the ways into an ad from the game: the interstitial gate, and the buttons for
 * interstitials and rewards. The gate cases switch off one condition at a time and check that the
 * caller's action still runs exactly once. The button tests click a real Button component and step
 * the engine while the local network answers. They follow the results through counters, the
 * controller's fields and the captured log.
 */
#include <string>

#include "AdsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiObject.h"
#include "services/ads/ButtonInter.h"
#include "services/ads/ButtonReward.h"

using Orvane::ADTYPE;

namespace {

struct GateCase {
  const char* name;
  bool withData;
  bool isShow;
  // An optional change made after the ads have started; an empty function leaves the world as
  // built.
  std::function<void(AdsWorld&)> before;
  bool reachesTheController;
};

const GateCase kGateCases[] = {
    {"AdsOn", true, true, {}, true},
    {"NotToShow", true, false, {}, false},
    {"NoDataManager", false, true, {}, false},
    {"InterstitialsOffRemotely", true, true, [](AdsWorld& w) { w.remote().ShowInter = false; }, false},
    {"AdmobInterstitialsOffRemotely", true, true, [](AdsWorld& w) { w.remote().UseAdmobInter = false; }, false},
    {"NoController", true, true, [](AdsWorld& w) { engine::GameObject::Destroy(w.ads->gameObject()); }, false},
};

class GateTest : public ::testing::TestWithParam<GateCase>, public AdsWorld {};

TEST_P(GateTest, TheGateAlwaysRunsItsActionAndAsksTheControllerOnlyWhenAdsMayShow) {
  const GateCase& c = GetParam();
  // Has to come before Build, which reads withData to decide whether to create a data manager.
  withData = c.withData;
  Build();
  StartRegularAds();
  Step(1.5f);
  if (c.before) {
    c.before(*this);
    // One frame passes, so the change is in effect before the gate is asked.
    Step(kFrame);
  }
  int runs = 0;
  gate->ShowInter("Start_Level", [&runs] { ++runs; }, c.isShow);
  // Instance() is tested first because ads points to a destroyed object in the NoController case;
  // the short circuit keeps it from being read.
  const bool reached = Orvane::AdsController::Instance() && ads->interPlacement == "Start_Level";
  EXPECT_EQ(reached, c.reachesTheController);
  // A refused request runs the action at once, while an accepted one holds it back until the ad is
  // over, so the count is 0 here and 1 after the 4 seconds below.
  EXPECT_EQ(runs, c.reachesTheController ? 0 : 1);
  Step(4);
  EXPECT_EQ(runs, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, GateTest, ::testing::ValuesIn(kGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ButtonsTest : public AdsFixture {
 protected:
  // The Button is added before T on the same object, and the button member follows the latest one
  // made, which is the one Click raises.
  template <class T>
  T* MakeButton(const std::string& name) {
    engine::BuildScope scope;
    engine::GameObject* object = engine::UiObject::Create(name, nullptr);
    button = object->AddComponent<engine::Button>();
    return object->AddComponent<T>();
  }
  void Click() { button->onClick.Raise(); }
  // The request text also matches the success line, so successes are subtracted: two requests and
  // one success give 3 - 1 = 2.
  int RewardRequests() const {
    return logs.Count("[AdsController] Admob Reward_Default load") - logs.Count("Reward_Default load success");
  }

  engine::Button* button = nullptr;
};

TEST_F(ButtonsTest, AnInterstitialButtonPassesTheGateWithItsNameAndStartLevelFlag) {
  Build();
  StartRegularAds();
  Step(1.5f);
  auto* inter = MakeButton<Orvane::ButtonInter>("BtnRace");
  int runs = 0;
  inter->OnInterSuccess = [&runs] { ++runs; };
  Click();
  EXPECT_EQ(runs, 1) << "startLevel off: no interstitial";
  inter->startLevel = true;
  Click();
  EXPECT_EQ(ads->interPlacement, "BtnRace");
  // Still 1, because the action now waits for the interstitial; it becomes 2 once the ad has
  // ended.
  EXPECT_EQ(runs, 1);
  Step(4);
  EXPECT_EQ(runs, 2);
}

TEST_F(ButtonsTest, ARewardButtonLoadsOnceShowsWhenLoadedAndIsUsableAgainAfter) {
  // With preload off, nothing is loaded until the button asks for it.
  Build([](Orvane::AdsController& a) { a.RewardAds.front().preload = false; });
  auto* reward = MakeButton<Orvane::ButtonReward>("BtnFreeCash");
  reward->adType = ADTYPE::FREE_CASH;
  int granted = 0;
  reward->OnRewardSuccess = [&granted] { ++granted; };
  Click();
  // The second click falls while the load is running and must not send another request.
  Click();
  EXPECT_EQ(RewardRequests(), 1);
  EXPECT_FALSE(button->interactable);
  Step(1);
  EXPECT_TRUE(button->interactable);
  EXPECT_TRUE(ads->ShowAds) << "shown once loaded";
  Step(6);
  EXPECT_EQ(granted, 1);
  // A reward for another reason is not this button's.
  ads->OnRewardComplete.Raise(ADTYPE::FREE_GOLD);
  EXPECT_EQ(granted, 1);
  Click();
  EXPECT_EQ(RewardRequests(), 2) << "usable again";
}

TEST_F(ButtonsTest, AFailedLoadGivesTheButtonBackWithTheNotice) {
  Build([](Orvane::AdsController& a) { a.RewardAds.front().preload = false; });
  // The network answers every request without an ad, which brings on the failed load.
  network().SetFillMode(platform::AdFillMode::NoFill);
  auto* reward = MakeButton<Orvane::ButtonReward>("BtnFreeGold");
  reward->adType = ADTYPE::FREE_GOLD;
  int notices = 0;
  ads->OnRewardNotReady.Subscribe([&notices] { ++notices; });
  Click();
  Step(1);
  EXPECT_TRUE(button->interactable);
  EXPECT_FALSE(reward->rewardLoading);
  EXPECT_EQ(notices, 1);
}

TEST_F(ButtonsTest, WithAPreloadedUnitAClickWithoutAnAdGivesTheNoticeAndReloads) {
  Build();
  auto* reward = MakeButton<Orvane::ButtonReward>("BtnSpin");
  reward->adType = ADTYPE::SPIN;
  int notices = 0;
  ads->OnRewardNotReady.Subscribe([&notices] { ++notices; });
  // No time has passed since Build, so no ad is ready: the notice comes at once, and the ad is
  // there a second later for the next click.
  Click();
  EXPECT_EQ(notices, 1);
  Step(1);
  EXPECT_TRUE(ads->IsRewardReady());
  Click();
  EXPECT_TRUE(ads->ShowAds);
}

}  // namespace
