#pragma once
#include <optional>
#include <vector>

#include "core/data/RewardModel.h"
#include "core/data/ShopProduct.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/ADTYPE.h"

namespace Orvane {

class AdsController;
class ShopItem;

// The shop: gold, gems and offers tabs that slide into each other, and free coins or gems for a
// rewarded ad, up to maxFreeAds of each a day, paid through the receive screen. Only the ad this
// screen asked for pays it.
class ShopUI : public engine::ComponentOf<ShopUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "ShopUI";
  static constexpr const char* kLimitMessage = "YOU'VE HIT TODAY'S AD REWARD LIMIT.COME BACK TOMORROW!";

  struct ShopTab {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> contentHolder;
  };

  engine::Ref<engine::Button> btnBack;
  ShopTab tabGold;
  ShopTab tabGems;
  ShopTab tabOffers;
  std::vector<ShopTab*> allTabs;
  engine::Color bgSelectedColor{160 / 255.0f, 155 / 255.0f, 137 / 255.0f, 1};
  engine::Color bgNormalColor{0, 0, 0, 1};
  engine::Color contentSelectedColor{42 / 255.0f, 38 / 255.0f, 29 / 255.0f, 1};
  engine::Color contentNormalColor{149 / 255.0f, 149 / 255.0f, 149 / 255.0f, 1};
  ShopTab* currentTab = nullptr;
  float animationDuration = 0.5f;
  std::vector<engine::Ref<ShopItem>> listItemsShop;
  std::optional<ShopProduct> currentProduct;
  int maxFreeAds = 5;
  RewardModel rewardModel;

  void BindParts(const ScreenParts& parts) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClickTab(ShopTab& tab);
  void ShowTabWithoutAnimation(ShopTab& tab);
  void AnimateTabTransition(ShopTab& fromTab, ShopTab& toTab, bool moveRight);
  void SetTabColor(ShopTab& tab, engine::Color bgColor, engine::Color contentColor);
  void OnBuy(ProductEvent productEvent);
  void OnRewardAds(ADTYPE adType);
  void SetRewardData(REWARD_TYPE type, int value);
  void FreeCash();
  void FreeGold();
  void OnClose();

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;

 private:
  void OnBuySuccess();
  // Counts one free grant of gold (else cash) of the current product and hands it over.
  void PayFree(bool gold);
  void InitShop();
  void InitData();
  void SetTabsInteractable(bool interactable);
  void SetPage(ShopTab& tab, bool shown);
  static void BindTab(const ScreenParts& parts, const char* name, ShopTab& tab);

  // The free reward this screen's last ad request was for; only that ad pays here.
  ADTYPE pendingAd_ = ADTYPE::NONE;
  engine::Ref<AdsController> listenedAds_;
  engine::Event<ADTYPE>::Id rewardListener_ = 0;
};

}  // namespace Orvane
