/*
 * Fills one shop card from the catalogue record of its productEvent and passes a click on its buy
 * button to the owning shop, which decides whether an ad may be asked for.
 */
#include "screens/ShopItem.h"

#include "core/data/DataManager.h"
#include "core/ui/NumberHelper.h"
#include "core/ui/ScreenParts.h"
#include "screens/ScreenButtons.h"
#include "screens/ShopUI.h"

namespace Orvane {

void ShopItem::BindParts(const ScreenParts& parts) {
  txtName = parts.Get<engine::Text>("txtName");
  txtValue = parts.Get<engine::Text>("txtValue");
  imgThumb = parts.Get<engine::Image>("imgThumb");
  btnBuy = parts.Get<engine::Button>("btnBuy");
  ScreenButtons::OnClick(btnBuy.Get(), this, &ShopItem::OnClickBuy);
}

void ShopItem::InitData() {
  DataManager* manager = DataManager::Instance();
  const ShopProduct* product = manager ? manager->GetShopProduct(productEvent) : nullptr;
  // An event without a catalogue record, or a missing DataManager, leaves the card's texts and
  // picture as they were.
  if (!product) return;
  if (txtName) txtName->text = product->Name;
  // Only the gold event reads ValueGold; any other one shows ValueCash.
  const int amount = productEvent == ProductEvent::ads_reward_gold ? product->ValueGold : product->ValueCash;
  if (txtValue) txtValue->text = NumberHelper::ConvertToString(amount);
  if (imgThumb) imgThumb->sprite = product->Thumb;
}

void ShopItem::OnClickBuy() {
  if (shop) shop->OnBuy(productEvent);
}

void ShopItem::Refs(engine::RefVisitor& visit) {
  visit(txtName);
  visit(txtValue);
  visit(imgThumb);
  visit(btnBuy);
  visit(shop);
}

}  // namespace Orvane
