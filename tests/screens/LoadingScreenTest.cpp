/*
 * Tests the loading screen's progress bar, its tips, and how it gives way to the next screen.
 * SetUp adds the loading and age screens before Build, and each test then raises ad events, sets
 * the ready state and steps time by hand. While timerLoad is true the screen is in its start-up
 * phase, where a full bar still waits for the game; tests of later showings clear it first.
 */
#include "StartUpFixture.h"
#include "screens/UILoading.h"
#include "screens/UISelectAge.h"
#include "screens/UIInit.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "services/ads/LoadingInter.h"

using Orvane::UILoading;

namespace {

class LoadingScreenTest : public StartUpFixture {
 protected:
  void SetUp() override {
    loading = MakeLoading();
    age = AddScreen<Orvane::UISelectAge>("UISelectAge");
    Build();
  }

  // Only the bar is wired up here; a test that needs the tip or come-back text adds it to the
  // screen itself.
  UILoading* MakeLoading() {
    return AddScreen<UILoading>("UILoading", [](UILoading& screen) {
      engine::GameObject* fill = engine::UiObject::Create("Fill", screen.gameObject());
      auto* image = fill->AddComponent<engine::Image>();
      image->type = engine::Image::Type::Filled;
      screen.imgFill = image;
    });
  }

  float Bar() const { return loading->imgFill->fillAmount(); }

  UILoading* loading = nullptr;
  Orvane::UISelectAge* age = nullptr;
};

// At the slow pace the bar gains 1/30 each second, so it stands near 0.067 after two seconds and
// 0.1 after three. Once the ads settle it must fill within the next second, and offline it is
// already full at two.
TEST_F(LoadingScreenTest, TheBarRunsSlowUntilTheFirstAdsSettleOrWithoutNetworkFastFromTheStart) {
  struct Case {
    const char* name;
    bool network;
    bool adsSettleAtTwoSeconds;
    float barAtTwoSeconds, barAtThreeSeconds;
  };
  for (const Case& c :
       {Case{"online, ads pending", true, false, 2.0f / 30, 3.0f / 30},
        Case{"online, ads settle", true, true, 2.0f / 30, 1.0f}, Case{"offline", false, false, 1.0f, 1.0f}}) {
    SCOPED_TRACE(c.name);
    engine::Device::Current().SetReachability(c.network ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                        : engine::NetworkReachability::NotReachable);
    // Each case gets a new screen with an empty bar, and the member is pointed at it because Bar()
    // reads through the member.
    loading = MakeLoading();
    loading->Show();
    eng.RunFor(2.0f);
    EXPECT_NEAR(Bar(), c.barAtTwoSeconds, 0.01f);
    if (c.adsSettleAtTwoSeconds) ads->OnFirstAdsLoaded.Raise();
    eng.RunFor(1.0f);
    EXPECT_NEAR(Bar(), c.barAtThreeSeconds, 0.01f);
    EXPECT_TRUE(loading->timerLoad) << "a full bar still waits for the game";
    loading->gameObject()->SetActive(false);
  }
}

TEST_F(LoadingScreenTest, AFullBarWaitsForTheGameThenHandsOverToTheFirstRunScreen) {
  ui->ShowPopup<UILoading>();
  eng.Step(kFrame);
  ads->OnFirstAdsLoaded.Raise();
  eng.RunFor(2.0f);
  EXPECT_EQ(Bar(), 1.0f);
  EXPECT_TRUE(loading->timerLoad);
  EXPECT_FALSE(age->isShow);

  // The bar has been full for a while by now, so the game becoming ready is the only thing left
  // that can cause the handover.
  SetReady(true);
  Settle();
  EXPECT_FALSE(loading->timerLoad);
  EXPECT_TRUE(age->isShow) << "a new record has not given an age";
  EXPECT_FALSE(loading->gameObject()->activeSelf());
}

// Filling in 2.5 seconds puts the bar at about 0.8 after two, in the middle of the accepted range.
TEST_F(LoadingScreenTest, AfterStartUpTheBarFillsInAboutTwoAndAHalfSeconds) {
  loading->timerLoad = false;
  ui->ShowPopup<UILoading>();
  eng.RunFor(2.0f);
  EXPECT_GT(Bar(), 0.7f);
  EXPECT_LT(Bar(), 0.9f);
  eng.RunFor(0.5f);
  EXPECT_EQ(Bar(), 1.0f);
}

TEST_F(LoadingScreenTest, TipsTakeTurnsAndAnEmptyListShowsNone) {
  engine::Text* tip = nullptr;
  {
    engine::BuildScope scope;
    tip = engine::UiObject::Create("Tip", loading->gameObject())->AddComponent<engine::Text>();
  }
  loading->txtTip = tip;
  loading->timerLoad = false;
  ui->ShowPopup<UILoading>();
  eng.RunFor(1.0f);
  EXPECT_EQ(tip->text, "");

  loading->lstTip = {"first", "second", "third"};
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    // Waits until the text differs from the last one seen, at most 1 second per tip, so the test
    // does not depend on the exact interval.
    eng.RunUntil([&] { return tip->text != (seen.empty() ? "" : seen.back()); }, 1.0f);
    seen.push_back(tip->text);
  }
  // The turn moves on before a tip is shown, so "second" comes first. Four changes over three tips
  // also cover the wrap back to the start.
  EXPECT_EQ(seen, (std::vector<std::string>{"second", "third", "first", "second"}));
}

TEST_F(LoadingScreenTest, TheComeBackScreenPassesTheGateAndLeavesEvenWhileTheRideIsPaused) {
  engine::Text* comeback = nullptr;
  engine::Text* tip = nullptr;
  {
    engine::BuildScope scope;
    comeback = engine::UiObject::Create("Comeback", loading->gameObject())->AddComponent<engine::Text>();
    tip = engine::UiObject::Create("Tip", loading->gameObject())->AddComponent<engine::Text>();
    engine::GameObject::Create("LoadingInter")->AddComponent<Orvane::LoadingInter>();
  }
  loading->txtComeback = comeback;
  loading->txtTip = tip;
  root->AddComponent<Orvane::UIInit>();
  Settle();
  EXPECT_TRUE(loading->isShow) << "the UI starter opens with the loading screen";
  // The start-up showing is put away first, so that the screen being shown below can only come
  // from the ad event.
  loading->gameObject()->SetActive(false);

  player().remoteConfig.TimeLoadOpenAds = 3;
  ads->loadOpenAd = true;
  // With the time scale at 0, as in a paused ride, anything counting scaled time would stand
  // still; the screen has to leave all the same.
  engine::Time::SetTimeScale(0);
  ads->OnAppOpenLoad.Raise(true);
  Settle();
  EXPECT_TRUE(loading->isShow);
  EXPECT_TRUE(comeback->gameObject()->activeSelf());
  EXPECT_FALSE(tip->gameObject()->activeSelf());

  eng.RunFor(1.2f);
  EXPECT_FALSE(ads->loadOpenAd);
  EXPECT_FALSE(loading->gameObject()->activeSelf()) << "hidden once the gate let the interstitial pass";
}

}  // namespace
