/*
 * Drives the garage's main menu and the screens that open over it, and checks the player's data,
 * the widgets and the orbit camera against each other. InitBike chooses the bike on show, and the
 * buy, next and back handlers then work from that choice. Showing a bike and making it current are
 * separate steps, and several tests hang on the difference. Screens animate, so Run lets time pass
 * between an action and its check. Loops reuse one player and one menu, so they reset or close
 * what the last pass left behind.
 */
#include <algorithm>
#include <functional>

#include "GarageFixture.h"
#include "core/data/BikeModel.h"
#include "engine/core/Input.h"
#include "ride/MapGenController.h"
#include "ride/progression/GarageManager.h"
#include "screens/BikeItem.h"
#include "screens/DailyRewardsUI.h"
#include "screens/MenuMainUI.h"
#include "screens/NotificationUI.h"
#include "screens/Rotation.h"
#include "screens/SettingsUI.h"
#include "screens/SpinUI.h"
#include "screens/UITop.h"
#include "screens/UnlockBikeUI.h"
#include "services/ads/AdsController.h"

using namespace Orvane;

namespace {

class MenuMainTest : public GarageFixture {
 protected:
  MenuMainUI& menu() { return *Screen<MenuMainUI>(); }
  bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  template <class T>
  bool Shown(const engine::Ref<T>& part) {
    // A null reference counts as not shown, so a missing widget fails an EXPECT_TRUE instead of
    // crashing the test.
    return part && part->gameObject()->activeSelf();
  }
};

TEST_F(MenuMainTest, TheShownBikesStatsAndButtons) {
  BikeModel& viper = bike(2);
  // The power level raises both figures: at level 2 the speed and the power labels each show their
  // base plus two steps of PowerUpPerLv.
  viper.CurLvPower = 2;
  menu().InitBike(2);
  EXPECT_EQ(menu().nameBike->text, viper.Name);
  EXPECT_EQ(menu().speedBike->text, std::to_string(viper.SpeedBase + 2 * viper.PowerUpPerLv));
  EXPECT_EQ(menu().power->text, std::to_string(viper.PowerBase + 2 * viper.PowerUpPerLv));
  EXPECT_EQ(menu().classBike->text, std::string(EnumName(viper.Class)));
  EXPECT_TRUE(Shown(menu().btnBuy));
  EXPECT_FALSE(Shown(menu().btnRace));
  EXPECT_EQ(menu().price->text, "8,000");
  EXPECT_TRUE(Shown(menu().icGold));
  EXPECT_FALSE(Shown(menu().icGem));
  EXPECT_TRUE(Shown(menu().levelRequire));
  EXPECT_EQ(menu().txtLevelRequire->text, "Require Level 2");
  // Stars are lit from the left: with Star at 3, entries 0 to 2 are active and the rest are off.
  for (size_t i = 0; i < menu().listStar.size(); ++i) {
    EXPECT_EQ(menu().listStar[i]->gameObject()->activeSelf(), static_cast<int>(i) < viper.Star);
  }
  // The locked bike is shown, not made current; the stand shows it.
  EXPECT_EQ(player().currentBike, 1);
  EXPECT_EQ(GarageManager::Instance()->bikeOnStand->name(), viper.BikeGara);

  menu().InitBike(1);
  EXPECT_FALSE(Shown(menu().btnBuy));
  EXPECT_TRUE(Shown(menu().btnRace));
  EXPECT_TRUE(Shown(menu().GroupbtnCustomize));
  EXPECT_FALSE(Shown(menu().levelRequire));
}

TEST_F(MenuMainTest, BuyingABikeChecksLevelAndBalanceAndPaysOnce) {
  // One purchase attempt with the balances expected after it. The bike needs level 2 and costs
  // 8000 in either currency, so 7999 fails by one and exactly 8000 passes and leaves 0. The other
  // currency must stay untouched, as with the 50 gold in the "exact coins" row.
  struct Case {
    const char* what;
    CURRENCY_TYPE type;
    int level, cash, gold;
    bool bought;
    int cashAfter, goldAfter;
  } cases[] = {
      {"below the level", CURRENCY_TYPE::CASH, 1, 9000, 0, false, 9000, 0},
      {"short of coins", CURRENCY_TYPE::CASH, 2, 7999, 0, false, 7999, 0},
      {"exact coins", CURRENCY_TYPE::CASH, 2, 8000, 50, true, 0, 50},
      {"short of gems", CURRENCY_TYPE::GOLD, 2, 0, 7999, false, 0, 7999},
      {"exact gems", CURRENCY_TYPE::GOLD, 2, 10, 8000, true, 10, 0},
      {"neither coins nor gems", CURRENCY_TYPE::ADS, 2, 9000, 9000, false, 9000, 9000},
  };
  for (const Case& c : cases) {
    // A purchase changes the bike, the balance and the current bike, so all of them are set afresh
    // for each case.
    BikeModel& viper = bike(2);
    viper.Unlock = false;
    viper.UnlockType = c.type;
    player().playerExpLv = c.level;
    player().currentCash = c.cash;
    player().currentGold = c.gold;
    player().currentBike = 1;
    // OnBuy takes no id and buys the bike on show, so InitBike has to come first. It also comes
    // after UnlockType is set, so that the menu is drawn for this case's currency.
    menu().InitBike(2);
    menu().OnBuy();
    Run(0.3f);
    EXPECT_EQ(viper.Unlock, c.bought) << c.what;
    EXPECT_EQ(player().currentBike, c.bought ? 2 : 1) << c.what;
    EXPECT_EQ(player().currentCash, c.cashAfter) << c.what;
    EXPECT_EQ(player().currentGold, c.goldAfter) << c.what;
    EXPECT_EQ(Showing<UnlockBikeUI>(), c.bought) << c.what;
    if (c.bought) {
      EXPECT_EQ(Screen<UnlockBikeUI>()->bikeName->text, viper.Name);
      // The popup must be gone before the next case, or Showing would still report it when nothing
      // was bought.
      Screen<UnlockBikeUI>()->Hide();
      Run(0.5f);
    }
  }
}

TEST_F(MenuMainTest, TheComeBackRuleOpensTheSpinOnTheFourthVisit) {
  // The count is read before ShowGarage raises it by one. Visits 1 and 3 show no spin button,
  // visit 4 shows it and opens the spin by itself, and visit 5 shows only the button.
  for (int visit : {1, 3, 4, 5}) {
    player().countBackHome = visit;
    ui->ShowGarage();
    Run(0.6f);
    const bool later = visit > 4;
    EXPECT_EQ(Shown(menu().btnSpin), visit >= 4) << visit;
    // The customize button is checked on either side of the fourth visit only: hidden on 1 and 3,
    // shown on 5.
    if (visit != 4) {
      EXPECT_EQ(Shown(menu().btnCustomize), later) << visit;
    }
    EXPECT_EQ(Showing<SpinUI>(), visit == 4) << visit;
    EXPECT_EQ(player().countBackHome, visit + 1);
    // Left open, the spin would make the fifth visit look as if it had opened it again.
    if (Showing<SpinUI>()) {
      Screen<SpinUI>()->Hide();
      Run(0.5f);
    }
  }
}

TEST_F(MenuMainTest, TheCarouselStopsAtItsEndsAndPicksOwnedBikes) {
  // Bike ids run from 1 to TotalCar, while listBike counts from 0, so bike 3 is listBike[2].
  const int last = data->TotalCar();
  ASSERT_EQ(menu().listBike.size(), static_cast<size_t>(last));
  menu().InitBike(last);
  menu().NextBike();
  Run(0.5f);
  EXPECT_EQ(menu().idBikeCurrent, last);
  menu().InitBike(1);
  menu().BackBike();
  Run(0.5f);
  EXPECT_EQ(menu().idBikeCurrent, 1);

  bike(3).Unlock = true;
  menu().InitBike(2);
  menu().NextBike();  // an owned bike becomes current; a locked one does not
  Run(1.0f);
  EXPECT_EQ(menu().idBikeCurrent, 3);
  EXPECT_EQ(player().currentBike, 3);
  EXPECT_TRUE(menu().listBike[2]->bgSelected->activeSelf());
  menu().BackBike();
  Run(1.0f);
  // Bike 2 is still locked: the menu shows it, but bike 3 stays current.
  EXPECT_EQ(menu().idBikeCurrent, 2);
  EXPECT_EQ(player().currentBike, 3);
  // The glide centres the chosen entry, within the content's travel.
  const float target = menu().GlideTarget(1);
  EXPECT_NEAR(menu().content->anchoredPosition().x, target, 0.2f);
  EXPECT_LE(target, 0);
}

TEST_F(MenuMainTest, TheOrbitCameraTurnsWithADragDecaysClampsAndFreezesWhenBlocked) {
  Rotation* camera = Rotation::Instance();
  ASSERT_NE(camera, nullptr);
  Run(1.0f);  // the fly home is over
  EXPECT_FALSE(camera->isBlockDrag);
  engine::Input& input = eng.input();
  const float yaw = camera->x;

  input.PointerDown({900, 500});
  eng.Step(1.0f / 60);
  // Ten frames of 20 across and 30 up end at {1100, 800}, where the pointer is then released.
  for (int i = 1; i <= 10; ++i) {
    input.PointerMove({900.0f + i * 20, 500.0f + i * 30});  // right and up
    eng.Step(1.0f / 60);
  }
  EXPECT_TRUE(camera->isDragging);
  EXPECT_GT(camera->x, yaw + 5);
  // The velocity comes from the last frame's 20 units alone; a sum over the drag would be ten
  // times as large.
  EXPECT_NEAR(camera->xVelocity, 20 * Rotation::kPointerAxisPerUnit * camera->xSpeed, 1e-3f);
  EXPECT_LT(camera->yVelocity, 0);
  input.PointerUp({1100, 800});
  eng.Step(1.0f / 60);
  EXPECT_FALSE(camera->isDragging);
  Run(2.0f);
  EXPECT_LT(std::fabs(camera->xVelocity), 0.01f);  // the spin dies away
  EXPECT_LE(camera->y, camera->yMaxLimit);
  EXPECT_GE(camera->y, camera->yMinLimit);

  // A long drag downward pins the pitch at its lower limit.
  input.PointerDown({900, 100});
  eng.Step(1.0f / 60);
  // Sixty moves of 15 add up to 900 units, enough to run into the limit from any pitch the first
  // drag left.
  for (int i = 1; i <= 60; ++i) {
    input.PointerMove({900.0f, 100.0f - i * 15});
    eng.Step(1.0f / 60);
  }
  input.PointerUp({900, 0});
  eng.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(camera->y, camera->yMinLimit);

  // Blocked, it stays put; the garage shortcut frees it and flies it home.
  camera->isBlockDrag = true;
  const engine::Vec3 still = camera->transform().position();
  input.PointerDown({900, 500});
  for (int i = 1; i <= 10; ++i) {
    input.PointerMove({900.0f + i * 30, 500});
    eng.Step(1.0f / 60);
  }
  input.PointerUp({1200, 500});
  EXPECT_EQ(camera->transform().position(), still);
  ui->ShowGarage();
  // No frame runs after ShowGarage, so the block must be lifted and the home yaw of 15 set within
  // the call itself.
  EXPECT_FALSE(camera->isBlockDrag);
  EXPECT_FLOAT_EQ(camera->x, 15);
}

// The daily rewards, the spin and the settings keep the garage camera still while they are up and
// free it when they go.
TEST_F(MenuMainTest, ScreensOverTheGarageHoldTheCameraStillUntilTheyClose) {
  Rotation* camera = Rotation::Instance();
  ASSERT_NE(camera, nullptr);
  Run(1.0f);
  ASSERT_FALSE(camera->isBlockDrag);
  struct Case {
    const char* what;
    // Both run later, inside the loop, so each close looks up its screen only after open has
    // brought it up.
    std::function<void()> open, close;
  };
  const Case cases[] = {
      {"daily rewards", [this] { menu().OnDaily(); }, [this] { Screen<DailyRewardsUI>()->OnClose(); }},
      {"spin", [this] { menu().OnSpin(); }, [this] { Screen<SpinUI>()->OnClose(); }},
      {"settings", [this] { Screen<UITop>()->OnSettings(); }, [this] { Screen<SettingsUI>()->OnClose(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    Run(0.5f);
    EXPECT_TRUE(camera->isBlockDrag);
    c.close();
    Run(0.5f);
    EXPECT_FALSE(camera->isBlockDrag);
  }
}

// The bike popup hides the end-of-level banner while it is up; over a ride's result the banner
// comes back when it goes, in the garage it stays away.
TEST_F(MenuMainTest, TheBikePopupBringsTheEndOfLevelBannerBackOnlyOverARide) {
  AdsController* ads = AdsController::Instance();
  ASSERT_NE(ads, nullptr);
  // The iterator points into the controller's own list, so showMrec below is read live. It holds
  // only as long as that list is not resized.
  auto banner = std::ranges::find(ads->mrec_banner, MrecName::Mrec_End_Level, &MrecBanner::mrecName);
  ASSERT_NE(banner, ads->mrec_banner.end());
  player().remoteConfig.ShowInter = true;  // ads allowed, so the banner can show
  // The garage pass must come first: the road added for the second pass is not removed again.
  for (bool overARide : {false, true}) {
    SCOPED_TRACE(overARide ? "over a ride" : "in the garage");
    // A MapGenController in the scene is all that tells the two passes apart.
    if (overARide) {
      engine::BuildScope scope;
      engine::GameObject::Create("Road")->AddComponent<MapGenController>();
    }
    ads->ShowMrec(MrecName::Mrec_End_Level);
    UnlockBikeUI::Announce(bike(2));
    Run(0.5f);
    EXPECT_FALSE(banner->showMrec);
    Screen<UnlockBikeUI>()->Hide();
    Run(0.5f);
    EXPECT_EQ(banner->showMrec, overARide);
  }
}

}  // namespace
