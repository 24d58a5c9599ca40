/*
 * Pairs a finished rewarded ad with the entry last passed to AskFor, then pays that entry's cash
 * or gold. If gold is awaited for an entry worth 200, a cash reward is ignored, a gold one adds
 * 200, and a second gold one finds nothing awaited.
 */
#include "screens_earlier/UIShopLogic.h"

#include "core/data/DataManager.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/Money.h"
#include "ride/progression/Toast.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

constexpr float kToastSeconds = 3;

}  // namespace

void UIShopLogic::OnEnable() {
  AdsController* ads = AdsController::Instance();
  if (!ads) return;
  // Kept so that OnDisable unsubscribes from the controller that issued rewardId_.
  ads_ = ads;
  engine::Ref<UIShopLogic> self(this);
  rewardId_ = ads->OnRewardComplete.Subscribe([self](ADTYPE type) {
    if (self) self->OnRewardAds(type);
  });
}

void UIShopLogic::OnDisable() {
  if (ads_) ads_->OnRewardComplete.Unsubscribe(rewardId_);
  ads_.Reset();
  awaited_ = ADTYPE::NONE;
}

void UIShopLogic::AskFor(const ShopProduct& entry, ADTYPE ad) {
  currentProduct = entry;
  awaited_ = ad;
}

void UIShopLogic::OnRewardAds(ADTYPE adType) {
  if (adType == ADTYPE::NONE || adType != awaited_ || !currentProduct) return;
  DataManager* manager = data ? data.Get() : DataManager::Required("paying a free shop entry");
  if (!manager) return;
  // Cleared before paying, so a repeated event fails the first check, but after the manager check,
  // so a missing manager leaves the wait in place.
  awaited_ = ADTYPE::NONE;
  PlayerModel& player = manager->playerModel();
  if (adType == ADTYPE::FREE_CASH) {
    player.adsCashFreeCount = Money::Add(player.adsCashFreeCount, 1);
    CurrencyManager::ChangeLive(CURRENCY_TYPE::CASH, currentProduct->ValueCash, true);
  } else if (adType == ADTYPE::FREE_GOLD) {
    player.adsGoldFreeCount = Money::Add(player.adsGoldFreeCount, 1);
    CurrencyManager::ChangeLive(CURRENCY_TYPE::GOLD, currentProduct->ValueGold, true);
  } else {
    return;
  }
  ShowToast(kRewardToast, kToastSeconds);
  if (onCredited) onCredited();
}

void UIShopLogic::Refs(engine::RefVisitor& visit) {
  visit(data);
  visit(ads_);
}

}  // namespace Orvane
