#pragma once
#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

class ScreenParts;
class ShopUI;

// A shop card: one product of the shop catalogue, bought through the shop.
class ShopItem : public engine::ComponentOf<ShopItem> {
 public:
  ProductEvent productEvent = ProductEvent::none;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtValue;
  engine::Ref<engine::Image> imgThumb;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<ShopUI> shop;

  void BindParts(const ScreenParts& parts);
  // Shows the product's name, amount and picture.
  void InitData();
  void OnClickBuy();

  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
