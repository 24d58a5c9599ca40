/*
 * Presents one catalogue entry and, when its button is pressed, names that entry and its ad to the
 * shop logic. SetUI and Awake may come in either order: Awake sets up the ad button from
 * curProduct, and SetUI updates the button if it already exists. Both use AdFor, as does the
 * press, so the ad requested and the ad awaited follow from the same entry.
 */
#include "screens_earlier/UIShopItem.h"

#include "engine/core/GameObject.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIShopLogic.h"
#include "services/ads/ButtonReward.h"

namespace Orvane {

ADTYPE UIShopItem::AdFor(const ShopProduct& entry) {
  switch (entry.productEvent) {
    case ProductEvent::ads_reward_cash:
      return ADTYPE::FREE_CASH;
    case ProductEvent::ads_reward_gold:
      return ADTYPE::FREE_GOLD;
    default:
      return ADTYPE::NONE;
  }
}

void UIShopItem::SetUI(const ShopProduct& entry) {
  curProduct = entry;
  if (thumb) {
    thumb->sprite = entry.Thumb;
    thumb->SetNativeSize();
  }
  EarlierUi::SetText(titleContent1.Get(), entry.Name);
  SetActiveShopType(entry);
  // The row's ad button asks for the ad that pays this entry, and only when one does.
  if (adButton_) {
    adButton_->adType = AdFor(entry);
    adButton_->SetEnabled(adButton_->adType != ADTYPE::NONE);
  }
}

void UIShopItem::SetActiveTitle(bool isActiveTitle1, bool isActiveTitle2) {
  EarlierUi::SetActive(titleContent1 ? titleContent1->gameObject() : nullptr, isActiveTitle1);
  EarlierUi::SetActive(titleContent2.Get(), isActiveTitle2);
}

void UIShopItem::SetActiveShopType(const ShopProduct& entry) {
  // Entries of another type leave the titles and amounts as they were.
  if (entry.shopType != ShopType::ADS) return;
  SetActiveTitle(false, true);
  // An amount of zero hides its group: an entry with 500 gold and 0 cash shows gold alone.
  EarlierUi::SetActive(gold.Get(), entry.ValueGold > 0);
  EarlierUi::SetText(valueGold.Get(), std::to_string(entry.ValueGold));
  EarlierUi::SetActive(cash.Get(), entry.ValueCash > 0);
  EarlierUi::SetText(valueCash.Get(), std::to_string(entry.ValueCash));
}

void UIShopItem::Awake() {
  if (!btnBuy) return;
  // The entry is recorded before the ad button, listening after it, asks for the ad.
  EarlierUi::OnClick(btnBuy.Get(), this, [this] { OnBuy(); });
  adButton_ = btnBuy->gameObject()->AddComponent<ButtonReward>();
  adButton_->_button = btnBuy;
  adButton_->adType = AdFor(curProduct);
  adButton_->SetEnabled(adButton_->adType != ADTYPE::NONE);
}

void UIShopItem::OnBuy() {
  // An entry no ad pays passes NONE, which replaces any earlier wait and which OnRewardAds
  // ignores.
  if (shopLogic) shopLogic->AskFor(curProduct, AdFor(curProduct));
}

void UIShopItem::Refs(engine::RefVisitor& visit) {
  visit(titleContent1);
  visit(titleContent2);
  visit(gold);
  visit(valueGold);
  visit(cash);
  visit(valueCash);
  visit(thumb);
  visit(btnBuy);
  visit(shopLogic);
  visit(adButton_);
}

}  // namespace Orvane
