#pragma once
#include "core/data/ShopProduct.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/ADTYPE.h"

namespace Orvane {

class ButtonReward;
class UIShopLogic;

// One row of the earlier shop: the entry's picture, name and values, and its buy button, which
// makes the entry the shop's current one and asks for the entry's rewarded ad.
class UIShopItem : public engine::ComponentOf<UIShopItem> {
 public:
  engine::Ref<engine::Text> titleContent1;
  engine::Ref<engine::GameObject> titleContent2;
  engine::Ref<engine::GameObject> gold;
  engine::Ref<engine::Text> valueGold;
  engine::Ref<engine::GameObject> cash;
  engine::Ref<engine::Text> valueCash;
  engine::Ref<engine::Image> thumb;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<UIShopLogic> shopLogic;
  ShopProduct curProduct;

  // The rewarded ad that pays the entry (NONE when no ad pays it).
  static ADTYPE AdFor(const ShopProduct& entry);

  void SetUI(const ShopProduct& entry);
  void SetActiveTitle(bool isActiveTitle1, bool isActiveTitle2);
  void SetActiveShopType(const ShopProduct& entry);

  void Awake() override;
  void Refs(engine::RefVisitor& visit) override;

 private:
  void OnBuy();

  engine::Ref<ButtonReward> adButton_;
};

}  // namespace Orvane
