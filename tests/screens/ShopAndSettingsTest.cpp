/*
 * Drives the shop and settings screens with clicks, slider values and raised ad events, and
 * compares three things: what the screen shows, the live record from player() and the stored copy
 * from Saved(). The shop tests cover tab slides, the payout of free ads and the product cards. The
 * settings tests separate showing the screen, which must store nothing, from changing a control,
 * which must store at once. Slides run on stepped time, so positions are read only after a Step.
 */
#include "DailyLoopFixture.h"
#include "core/audio/MusicManager.h"
#include "engine/render/RenderQuality.h"
#include "screens/ShopItem.h"

using Orvane::ADTYPE;
using Orvane::ShopUI;

namespace {

class ShopTest : public DailyLoopFixture {
 protected:
  // A tab's content rests at x = 0; during a slide it lies up to one parent width to either side.
  float X(ShopUI::ShopTab& tab) {
    return tab.contentHolder->GetComponent<engine::RectTransform>()->anchoredPosition().x;
  }
  bool Shown(ShopUI::ShopTab& tab) { return tab.contentHolder->activeSelf(); }
  // Taken from the product data, so the expected totals follow the data instead of a number fixed
  // in the test.
  int GoldProduct() { return data->GetShopProduct(ProductEvent::ads_reward_gold)->ValueGold; }
  engine::LogCapture logs;
};

TEST_F(ShopTest, TheFirstTabTapSwitchesAtOnceAndLaterTapsSlideTowardTheirSide) {
  ShowAndSettle(shop);
  EXPECT_TRUE(Shown(shop->tabOffers));
  // The offers are on show while currentTab is still null, so the first tap has no current tab to
  // slide out.
  EXPECT_EQ(shop->currentTab, nullptr);
  Click(shop->tabGems.button.Get());
  EXPECT_EQ(shop->currentTab, &shop->tabGems);
  EXPECT_TRUE(Shown(shop->tabGems));
  EXPECT_FALSE(Shown(shop->tabOffers));
  EXPECT_EQ(shop->tabGems.label->color, shop->contentSelectedColor);

  const float width = shop->tabGold.contentHolder->parent()->GetComponent<engine::RectTransform>()->rect().width;
  Click(shop->tabGold.button.Get());
  EXPECT_FALSE(shop->tabGems.button->interactable) << "tabs are locked while they slide";
  // 0.25 s falls inside the slide, while the further 0.3 s below brings the total to 0.55 s, by
  // which time it has ended and the buttons work again.
  Step(0.25f);
  EXPECT_GT(X(shop->tabGems), 0) << "gems leave to the right";
  EXPECT_LT(X(shop->tabGold), 0) << "gold comes in from the left";
  // Being past -width shows that gold is already moving and not still waiting a full width out.
  EXPECT_GT(X(shop->tabGold), -width);
  Step(0.3f);
  EXPECT_EQ(shop->currentTab, &shop->tabGold);
  EXPECT_FLOAT_EQ(X(shop->tabGold), 0);
  EXPECT_FALSE(Shown(shop->tabGems));
  // The hidden tab is put back at 0 as well, so it does not keep the offset it slid out to.
  EXPECT_FLOAT_EQ(X(shop->tabGems), 0);
  EXPECT_TRUE(shop->tabGems.button->interactable);
}

TEST_F(ShopTest, FreeGemsArePaidOnceAnAdForThisShopIsEarnedUpToTheDailyCap) {
  ShowAndSettle(shop);
  const int gold = player().currentGold;
  for (int i = 0; i < shop->maxFreeAds; ++i) {
    shop->OnBuy(ProductEvent::ads_reward_gold);
    ads->OnRewardComplete.Raise(ADTYPE::FREE_GOLD);
    ads->OnRewardComplete.Raise(ADTYPE::FREE_GOLD);  // an ad this shop did not ask for pays nothing
    Settle();
  }
  // With a cap of 3 and a product worth 50, the six events raised in the loop must add 150 gold,
  // not 300.
  EXPECT_EQ(player().currentGold, gold + shop->maxFreeAds * GoldProduct());
  EXPECT_EQ(player().adsGoldFreeCount, shop->maxFreeAds);
  EXPECT_EQ(receive->reward.Type, REWARD_TYPE::GOLD);
  EXPECT_EQ(Saved().currentGold, gold + shop->maxFreeAds * GoldProduct());

  // One purchase beyond the cap: the event is raised as before, but count and gold stay put and a
  // notice appears instead.
  shop->OnBuy(ProductEvent::ads_reward_gold);
  ads->OnRewardComplete.Raise(ADTYPE::FREE_GOLD);
  Step(0.3f);
  EXPECT_EQ(player().adsGoldFreeCount, shop->maxFreeAds);
  EXPECT_EQ(player().currentGold, gold + shop->maxFreeAds * GoldProduct());
  // This has to be an ASSERT, because the next check indexes the first child and must not run on
  // an empty list.
  ASSERT_EQ(notification->gameObject()->childCount(), 1u);
  EXPECT_EQ(notification->gameObject()->children()[0]->FindChild("txtNoti")->GetComponent<engine::Text>()->text,
            ShopUI::kLimitMessage);
}

TEST_F(ShopTest, AnAdNotEarnedOrWithoutAProductPaysNothing) {
  ShowAndSettle(shop);
  const int cash = player().currentCash;
  shop->OnBuy(ProductEvent::ads_reward_cash);
  Step(1);
  EXPECT_EQ(player().currentCash, cash) << "no ad was ready, so none was earned";
  // Emptying currentProduct by hand lets the event arrive with no purchase behind it; neither the
  // cash nor the daily count may move.
  shop->currentProduct.reset();
  ads->OnRewardComplete.Raise(ADTYPE::FREE_CASH);
  EXPECT_EQ(player().currentCash, cash);
  EXPECT_EQ(player().adsCashFreeCount, 0);
}

TEST_F(ShopTest, TheCardsShowTheirProducts) {
  ShowAndSettle(shop);
  // An empty list would let the loop below pass without looking at a single card.
  ASSERT_FALSE(shop->listItemsShop.empty());
  for (const auto& item : shop->listItemsShop) {
    const Orvane::ShopProduct* product = data->GetShopProduct(item->productEvent);
    EXPECT_EQ(item->txtName->text, product->Name);
  }
}

TEST_F(ShopTest, ClosingTheShopBringsTheTopBarBack) {
  ShowAndSettle(shop);
  Click(shop->btnBack.Get());
  Settle();
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_TRUE(ui->GetUI<Orvane::UITop>()->gameObject()->activeSelf());
}

class SettingsTest : public DailyLoopFixture {
 protected:
  // The mark is taken to be the button's second child, so this helper depends on the order of the
  // children.
  bool Marked(const engine::Ref<engine::Button>& button) { return button->gameObject()->children()[1]->activeSelf(); }
  // Reads the stored record afresh and compares only the two values that showing the screen could
  // have altered in memory.
  void ExpectUnsavedSince(const Orvane::PlayerModel& before) {
    const Orvane::PlayerModel saved = Saved();
    EXPECT_EQ(saved.sensitivity, before.sensitivity);
    EXPECT_EQ(saved.quality, before.quality);
  }
};

TEST_F(SettingsTest, ShowingTheScreenSetsItsControlsWithoutChangeEvents) {
  // 7 lies above the range: the slider stops at 1 and the live record comes down to 6, while the
  // stored copy keeps its old value.
  player().sensitivity = 7;
  player().quality = 1;
  player().driveType = ControllMode::Tilt;
  data->Save();
  const Orvane::PlayerModel before = Saved();
  int changes = 0;
  // Subscribed before the screen is shown, as otherwise an event fired while the controls are
  // being set would go uncounted.
  settings->SensitivitySlider->onValueChanged.Subscribe([&changes](float) { ++changes; });
  ShowAndSettle(settings);
  EXPECT_EQ(changes, 0);
  EXPECT_FLOAT_EQ(settings->SensitivitySlider->value(), 1);
  EXPECT_EQ(player().sensitivity, 6);
  ExpectUnsavedSince(before);
  EXPECT_FALSE(Marked(settings->btnLow));
  EXPECT_TRUE(Marked(settings->btnMedium));
  EXPECT_FALSE(Marked(settings->BtnHigh));
  EXPECT_EQ(settings->steeringDropdown->value(), 0);
  EXPECT_TRUE(settings->SensitivitySlider->gameObject()->activeSelf());
  EXPECT_FALSE(settings->btnRate->gameObject()->activeSelf());
}

TEST_F(SettingsTest, EachChangeIsStoredSavedAndTakesEffectAtOnce) {
  ShowAndSettle(settings);
  settings->SensitivitySlider->SetValue(0.25f);
  // Together with 1 giving 6 in the test above, this fits 4 + 2 × value: 4 + 2 × 0.25 = 4.5.
  EXPECT_FLOAT_EQ(player().sensitivity, 4.5f);
  settings->steeringDropdown->SetValue(1);
  EXPECT_EQ(player().driveType, ControllMode::Button);
  // Entry 1 is button steering, which hides the sensitivity slider; with tilt, entry 0, the slider
  // is visible.
  EXPECT_FALSE(settings->SensitivitySlider->gameObject()->activeSelf());
  Click(settings->BtnGraphic.Get());
  Step(0.6f);
  Click(settings->btnLow.Get());
  EXPECT_EQ(player().quality, 0);
  EXPECT_EQ(eng.Get<engine::RenderQuality>().Level(), 0);
  EXPECT_TRUE(Marked(settings->btnLow));
  Click(settings->btnMusic.Get());
  EXPECT_EQ(player().music, 0);
  EXPECT_EQ(player().sound, 1) << "music off leaves the sound";
  EXPECT_EQ(settings->txtMusicOff->color, Orvane::SettingsUI::kLight);
  Click(settings->btnAudio.Get());
  EXPECT_EQ(player().sound, 0);
  // The test itself never calls Save, so these values can only match if the controls stored their
  // own changes.
  const Orvane::PlayerModel saved = Saved();
  EXPECT_FLOAT_EQ(saved.sensitivity, 4.5f);
  EXPECT_EQ(saved.driveType, ControllMode::Button);
  EXPECT_EQ(saved.quality, 0);
  EXPECT_EQ(saved.music, 0);
  EXPECT_EQ(saved.sound, 0);
}

TEST_F(SettingsTest, ThePagesSlideAndTheCurrentTabCannotBeReselected) {
  ShowAndSettle(settings);
  auto x = [](const engine::Ref<engine::GameObject>& page) {
    return page->GetComponent<engine::RectTransform>()->anchoredPosition().x;
  };
  Click(settings->BtnControl.Get());
  EXPECT_EQ(settings->currentTabIndex, 0);
  Click(settings->BtnGraphic.Get());
  Step(0.6f);
  EXPECT_EQ(settings->currentTabIndex, 1);
  EXPECT_FLOAT_EQ(x(settings->GraphicTab), 0);
  EXPECT_TRUE(settings->GraphicTab->activeSelf());
  EXPECT_FALSE(settings->controlTab->activeSelf());
  EXPECT_EQ(settings->BtnGraphic->GetComponent<engine::Image>()->color, Orvane::SettingsUI::kLight);
  Click(settings->BtnControl.Get());
  Step(0.6f);
  EXPECT_FLOAT_EQ(x(settings->controlTab), 0);
  EXPECT_FALSE(settings->GraphicTab->activeSelf());
}

}  // namespace
