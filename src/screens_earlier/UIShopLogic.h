#pragma once
#include <functional>
#include <optional>

#include "core/data/ShopProduct.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/ads/ADTYPE.h"

namespace Orvane {

class AdsController;
class DataManager;

// Pays the earlier shop's free entries. It listens for earned rewards only while the shop is
// enabled, and credits only the ad its own buy button asked for, once: a rewarded ad that another
// screen asked for, or one that has already paid, adds nothing here.
class UIShopLogic : public engine::ComponentOf<UIShopLogic> {
 public:
  static constexpr const char* kRewardToast = "Congrats, you've just received your rewards!";

  engine::Ref<DataManager> data;
  // The entry chosen last; none at first.
  std::optional<ShopProduct> currentProduct;
  // Rows to refresh after a credit.
  std::function<void()> onCredited;

  // A buy button was pressed: the entry becomes current and its ad is the one awaited.
  void AskFor(const ShopProduct& entry, ADTYPE ad);
  void OnRewardAds(ADTYPE adType);

  void OnEnable() override;
  void OnDisable() override;
  void Refs(engine::RefVisitor& visit) override;

 private:
  engine::Ref<AdsController> ads_;
  engine::Event<ADTYPE>::Id rewardId_ = 0;
  ADTYPE awaited_ = ADTYPE::NONE;
};

}  // namespace Orvane
