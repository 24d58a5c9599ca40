/*
 * Checks the cash that builds up since the last claim, how it is paid out and the extra reward for
 * a watched ad. Two kinds of time are moved by hand: the manual UTC clock decides how much has
 * accrued, and running the engine makes the component refresh its screen. A recording screen keeps
 * the last values it was shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EconomyWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualUtcClock.h"
#include "ride/progression/PassiveIncome.h"

namespace {

constexpr int64_t kMinute = engine::kTicksPerSecond * 60;

class RecordingIncomeScreen : public engine::ComponentOf<RecordingIncomeScreen>, public IPassiveIncomeScreen {
 public:
  void UpdateTextRemain(int64_t ticks) override {
    remain = ticks;
    ++updates;
  }
  void UpdateTextCash(int32_t value) override { cash = value; }
  void UpdateTextAdsCount() override { ++adsCountRefreshes; }
  // No refresh in these tests shows -1, so a screen that was never updated can't be mistaken for
  // one showing 0.
  int64_t remain = -1;
  int32_t cash = -1;
  int updates = 0;
  int adsCountRefreshes = 0;
};

class PassiveIncomeTest : public ::testing::Test {
 protected:
  PassiveIncomeTest() {
    auto* services = engine::GameObject::Create("Services");
    ads = services->AddComponent<Orvane::AdsController>();
    income = engine::GameObject::Create("Income")->AddComponent<PassiveIncome>();
    screen = services->AddComponent<RecordingIncomeScreen>();
    income->SetScreen(screen);
    // Counting starts from the clock's present time, so a test begins with nothing accrued.
    world.player().lastClaimPassIncome = clock.NowTicks();
  }

  void Advance(double seconds) { clock.AdvanceSeconds(seconds); }

  // Declared before world, so it is built first and destroyed last.
  engine::ManualUtcClock clock;
  EconomyWorld world;
  Orvane::AdsController* ads = nullptr;
  PassiveIncome* income = nullptr;
  RecordingIncomeScreen* screen = nullptr;
};

TEST_F(PassiveIncomeTest, CashAccruesPerWholeMinuteUpToFourHours) {
  const int64_t claimed = clock.NowTicks();
  // Each full minute pays 12: 61 seconds count as one, an hour gives 60 x 12 = 720, and from four
  // hours on it stays at 240 x 12 = 2880. A clock that moved back gives 0, not a debt.
  const std::pair<double, int32_t> cases[] = {{59, 0},         {61, 12},           {3600, 720},
                                              {4 * 3600, 2880}, {5 * 3600, 2880}, {-120, 0}};
  for (auto [seconds, cash] : cases) {
    clock.Set(claimed);
    Advance(seconds);
    EXPECT_EQ(income->GetCashCanCollect(), cash) << seconds;
  }
}

TEST_F(PassiveIncomeTest, CountRefreshesTheScreenUntilTheStoreIsFull) {
  income->StartCount();
  EXPECT_EQ(screen->updates, 1);
  EXPECT_EQ(screen->remain, 4 * 60 * kMinute);
  Advance(125);
  // Moving the clock alone refreshes nothing; the engine has to run long enough for one tick. The
  // 125 seconds are two full minutes, hence 24.
  world.eng.RunFor(0.31f);
  EXPECT_EQ(screen->updates, 2);
  EXPECT_EQ(screen->cash, 24);

  Advance(5 * 3600);
  world.eng.RunFor(0.31f);
  EXPECT_EQ(screen->remain, 0);
  EXPECT_EQ(screen->cash, 2880);
  const int updatesWhenFull = screen->updates;
  world.eng.RunFor(1.0f);
  EXPECT_EQ(screen->updates, updatesWhenFull);  // the tick stopped
}

TEST_F(PassiveIncomeTest, ClaimPaysWhatAccruedAndStartsAgain) {
  // Ten full minutes pay 120. The claim time becomes now, so the odd 30 seconds are dropped, not
  // carried over.
  Advance(10 * 60 + 30);
  income->Claim();
  EXPECT_EQ(world.player().currentCash, 120);
  EXPECT_EQ(world.player().lastClaimPassIncome, clock.NowTicks());
  EXPECT_EQ(screen->cash, 0);

  Advance(-3600);  // the clock moved back: nothing accrues
  income->Claim();
  EXPECT_EQ(world.player().currentCash, 120);
}

TEST_F(PassiveIncomeTest, AdBonusIsRequestedBelowTheDailyLimitAndPaidOncePerGrantedAd) {
  income->WatchAds();
  EXPECT_EQ(ads->currentAdType, Orvane::ADTYPE::FREE_PASSIVE_INCOME);

  // The payment hangs on this event and its ad type, not on the request made by WatchAds.
  ads->OnRewardComplete.Raise(Orvane::ADTYPE::FREE_PASSIVE_INCOME);
  ads->OnRewardComplete.Raise(Orvane::ADTYPE::SPIN);  // another screen's reward
  EXPECT_EQ(world.player().currentCash, 2000);
  EXPECT_EQ(world.player().currentGold, 2);
  EXPECT_EQ(world.player().adsPassiveIncomeCount, 1);
  EXPECT_EQ(screen->adsCountRefreshes, 1);
}

TEST_F(PassiveIncomeTest, AtTheDailyLimitAToastShowsAndNoAdIsRequested) {
  world.player().adsPassiveIncomeCount = 10;
  income->WatchAds();
  EXPECT_EQ(ads->currentAdType, Orvane::ADTYPE::NONE);
  EXPECT_TRUE(world.toast->gameObject()->activeSelf());  // showing
  EXPECT_EQ(world.toast->message->text, "You've hit today's ad reward limit. Come back tomorrow!");
  EXPECT_FLOAT_EQ(world.toast->elapsedTime, 3);
}

TEST_F(PassiveIncomeTest, NoLongerListensOnceDestroyed) {
  engine::GameObject::Destroy(income->gameObject());
  // Lets the frame finish the destruction before the event is raised; a subscription left behind
  // would then call into a component that is gone.
  world.eng.Step(0.02f);
  ads->OnRewardComplete.Raise(Orvane::ADTYPE::FREE_PASSIVE_INCOME);
  EXPECT_EQ(world.player().currentCash, 0);
}

}  // namespace
