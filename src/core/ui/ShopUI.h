#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The shop with its gold, gems and offers tabs.
class ShopUI : public engine::ComponentOf<ShopUI, PopupBase> {
 public:
  struct ShopTab {};

  ShopTab tabGold;
  ShopTab tabGems;
  ShopTab tabOffers;

  // Shows the tab's page.
  void OnClickTab(ShopTab& /*tab*/) {}
};

}  // namespace Orvane
