/*
 * Runs the shop popup: it switches between tabbed pages and turns rewarded ads into gold or cash.
 * BindParts has to come before Start, which wires the buttons and fills allTabs, the list the tab
 * code loops over. A purchase goes from a card to OnBuy, which remembers the product and the
 * requested ad and calls the ad controller. The answer comes back through OnRewardComplete to
 * OnRewardAds, and PayFree then counts the grant and gives the reward to the receive screen. That
 * event is listened to only between OnEnable and OnDisable.
 */
#include "screens/ShopUI.h"

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "screens/ReceiveUI.h"
#include "screens/ScreenButtons.h"
#include "screens/ShopItem.h"
#include "screens/UITop.h"
#include "services/ads/AdsController.h"

namespace Orvane {

// A tab and its page sit in two branches of the layout under the same name: "tabGold" is looked up
// at "Tabs/tabGold" and "Pages/tabGold".
void ShopUI::BindTab(const ScreenParts& parts, const char* name, ShopTab& tab) {
  const std::string path = std::string("Tabs/") + name;
  tab.button = parts.Get<engine::Button>(path);
  tab.icon = parts.Get<engine::Image>(path + "/icon");
  tab.label = parts.Get<engine::Text>(path + "/label");
  tab.contentHolder = parts.Object(std::string("Pages/") + name);
}

void ShopUI::BindParts(const ScreenParts& parts) {
  btnBack = parts.Get<engine::Button>("btnBack");
  BindTab(parts, "tabGold", tabGold);
  BindTab(parts, "tabGems", tabGems);
  BindTab(parts, "tabOffers", tabOffers);
  for (ShopTab* tab : {&tabGold, &tabGems, &tabOffers}) {
    if (!tab->contentHolder) continue;
    for (const auto& child : tab->contentHolder->children()) {
      // Searching backwards from position 0 can only match at the start, so this keeps children
      // whose name begins with "ShopItem" and leaves the rest of the page alone.
      if (child->name().rfind("ShopItem", 0) != 0) continue;
      auto* item = child->AddComponent<ShopItem>();
      // Only the exact name "ShopItemGold" makes a gold card; any other "ShopItem" name makes a
      // cash card.
      item->productEvent =
          child->name() == "ShopItemGold" ? ProductEvent::ads_reward_gold : ProductEvent::ads_reward_cash;
      item->shop = this;
      item->BindParts(ScreenParts(child.get()));
      listItemsShop.emplace_back(item);
    }
  }
}

void ShopUI::Start() {
  PopupBase::Start();
  allTabs = {&tabGold, &tabGems, &tabOffers};
  // The handlers hold a Ref and test it, so a click that arrives after the popup is gone does
  // nothing. The captured tab pointer is a member of the popup and is used only behind that test.
  engine::Ref<ShopUI> self(this);
  for (ShopTab* tab : allTabs) {
    if (tab->button) {
      tab->button->onClick.Subscribe([self, tab] {
        if (self) self->OnClickTab(*tab);
      });
    }
    SetTabColor(*tab, bgNormalColor, contentNormalColor);
    SetPage(*tab, false);
  }
  ScreenButtons::OnClick(btnBack.Get(), this, &ShopUI::OnClose);
}

void ShopUI::OnEnable() {
  PopupBase::OnEnable();
  if (AdsController* ads = AdsController::Instance()) {
    engine::Ref<ShopUI> self(this);
    // The controller is remembered so that OnDisable removes the listener id from the same object
    // that issued it.
    listenedAds_ = ads;
    rewardListener_ = ads->OnRewardComplete.Subscribe([self](ADTYPE type) {
      if (self) self->OnRewardAds(type);
    });
  }
  // Without a current tab the next tab click goes through ShowTabWithoutAnimation, which resets
  // every tab instead of sliding away from one.
  currentTab = nullptr;
}

void ShopUI::OnDisable() {
  if (listenedAds_) listenedAds_->OnRewardComplete.Unsubscribe(rewardListener_);
  listenedAds_ = nullptr;
  PopupBase::OnDisable();
}

void ShopUI::ShowStart() {
  PopupBase::ShowStart();
  InitShop();
  InitData();
}

void ShopUI::InitShop() {
  SetTabColor(tabOffers, bgSelectedColor, contentSelectedColor);
  SetPage(tabOffers, true);
}

void ShopUI::InitData() {
  for (const auto& item : listItemsShop) {
    if (item) item->InitData();
  }
}

void ShopUI::OnClickTab(ShopTab& tab) {
  if (&tab == currentTab || !tab.contentHolder) return;
  if (!currentTab) {
    ShowTabWithoutAnimation(tab);
    return;
  }
  // The position in allTabs gives the direction: gold (0) to offers (2) is 0 < 2, so the new page
  // enters from the right; the way back enters from the left.
  auto index = [this](const ShopTab* wanted) {
    for (size_t i = 0; i < allTabs.size(); ++i) {
      if (allTabs[i] == wanted) return i;
    }
    return allTabs.size();
  };
  AnimateTabTransition(*currentTab, tab, index(currentTab) < index(&tab));
}

void ShopUI::ShowTabWithoutAnimation(ShopTab& tab) {
  for (ShopTab* other : allTabs) {
    SetTabColor(*other, bgNormalColor, contentNormalColor);
    SetPage(*other, false);
  }
  SetTabColor(tab, bgSelectedColor, contentSelectedColor);
  SetPage(tab, true);
  currentTab = &tab;
}

// Moves both pages by one parent width. With a width of 1000 and a rest position of 0, moving
// right places the new page at 1000 and runs it to 0, while the old one runs from 0 to -1000.
void ShopUI::AnimateTabTransition(ShopTab& fromTab, ShopTab& toTab, bool moveRight) {
  auto* incoming = toTab.contentHolder ? toTab.contentHolder->GetComponent<engine::RectTransform>() : nullptr;
  // This check has to precede the locking of the tabs, because only the end of the incoming slide
  // unlocks them.
  if (!incoming) return;
  SetTabsInteractable(false);
  const engine::GameObject* parent = toTab.contentHolder->parent();
  auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
  const float w = parentRect ? parentRect->rect().width : 0;
  SetTabColor(toTab, bgSelectedColor, contentSelectedColor);
  SetTabColor(fromTab, bgNormalColor, contentNormalColor);
  SetPage(toTab, true);
  // Read before the page is moved aside: it is both the goal of the incoming slide and the place
  // the old page is put back to.
  const engine::Vec2 rest = incoming->anchoredPosition();
  const float side = moveRight ? 1.0f : -1.0f;
  incoming->SetAnchoredPosition({rest.x + side * w, rest.y});

  auto& tweens = engine::Engine::Current().Get<engine::TweenManager>();
  auto slide = [&tweens, this](engine::RectTransform* rect, engine::Vec2 to) {
    engine::Ref<engine::RectTransform> target(rect);
    // An earlier tween on the same page is ended first, or two of them would write its position.
    tweens.KillTarget(rect);
    return tweens
        .TweenVec2(rect->anchoredPosition(), to, animationDuration,
                   [target](engine::Vec2 position) {
                     if (target) target->SetAnchoredPosition(position);
                   })
        .SetEase(engine::Ease::Linear)
        .SetTarget(rect);
  };
  if (auto* outgoing = fromTab.contentHolder ? fromTab.contentHolder->GetComponent<engine::RectTransform>() : nullptr) {
    engine::Ref<engine::RectTransform> out(outgoing);
    const engine::Vec2 from = outgoing->anchoredPosition();
    slide(outgoing, {from.x - side * w, from.y}).OnComplete([out, rest] {
      if (!out) return;
      // Hidden before it is moved back, so the old page does not show up over the new one.
      out->gameObject()->SetActive(false);
      out->SetAnchoredPosition(rest);
    });
  }
  engine::Ref<ShopUI> self(this);
  ShopTab* arriving = &toTab;
  slide(incoming, rest).OnComplete([self, arriving] {
    if (!self) return;
    // The tabs stay locked until the page arrives, so currentTab still names the tab being left
    // for the whole slide.
    self->SetTabsInteractable(true);
    self->currentTab = arriving;
  });
}

void ShopUI::SetTabColor(ShopTab& tab, engine::Color bgColor, engine::Color contentColor) {
  if (tab.button) {
    if (auto* background = tab.button->GetComponent<engine::Image>()) background->color = bgColor;
  }
  if (tab.icon) tab.icon->color = contentColor;
  if (tab.label) tab.label->color = contentColor;
}

void ShopUI::SetPage(ShopTab& tab, bool shown) {
  if (tab.contentHolder) tab.contentHolder->SetActive(shown);
}

void ShopUI::SetTabsInteractable(bool interactable) {
  for (ShopTab* tab : allTabs) {
    if (tab->button) tab->button->interactable = interactable;
  }
}

void ShopUI::OnBuy(ProductEvent productEvent) {
  DataManager* manager = data();
  const ShopProduct* product = manager ? manager->GetShopProduct(productEvent) : nullptr;
  // A copy is kept because the payment comes later, when the ad reports its completion.
  currentProduct = product ? std::optional<ShopProduct>(*product) : std::nullopt;
  if (!_player) return;
  const bool cash = productEvent == ProductEvent::ads_reward_cash;
  if (!cash && productEvent != ProductEvent::ads_reward_gold) return;
  const int used = cash ? _player->adsCashFreeCount : _player->adsGoldFreeCount;
  // With maxFreeAds at 5, counts 0 to 4 still lead to an ad and a count of 5 shows the notice.
  if (used >= maxFreeAds) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowNotification(kLimitMessage);
    return;
  }
  // Set before the ad is requested, so that a reward reported during that call is already
  // recognised.
  pendingAd_ = cash ? ADTYPE::FREE_CASH : ADTYPE::FREE_GOLD;
  if (AdsController* ads = AdsController::Instance()) ads->ShowReward(pendingAd_);
}

void ShopUI::OnRewardAds(ADTYPE adType) {
  const bool asked = adType == pendingAd_ && (adType == ADTYPE::FREE_CASH || adType == ADTYPE::FREE_GOLD);
  if (asked) {
    // Cleared before paying, so a repeated report does not pay a second time for one request.
    pendingAd_ = ADTYPE::NONE;
    PayFree(adType == ADTYPE::FREE_GOLD);
  }
  // Runs for any reported ad, including one that this screen did not ask for.
  if (DataManager* manager = data()) manager->Save();
}

void ShopUI::PayFree(bool gold) {
  if (!_player || !currentProduct) return;
  // A reference, so the increment lands in the player's own counter and not in a local copy.
  int& used = gold ? _player->adsGoldFreeCount : _player->adsCashFreeCount;
  used += 1;
  SetRewardData(gold ? REWARD_TYPE::GOLD : REWARD_TYPE::CASH,
                gold ? currentProduct->ValueGold : currentProduct->ValueCash);
  OnBuySuccess();
}

// The reward is set before the receive screen gets it, which grants (and saves) at once.
void ShopUI::OnBuySuccess() {
  UIManager* ui = UIManager::Instance();
  if (ReceiveUI* receive = ui ? ui->GetUI<ReceiveUI>() : nullptr) receive->Reward(rewardModel, 1);
}

void ShopUI::SetRewardData(REWARD_TYPE type, int value) {
  rewardModel.Type = type;
  rewardModel.Value = value;
  if (currentProduct) rewardModel.Thumb = currentProduct->Thumb;
}

// Pays from currentProduct, so until OnBuy has stored a product this only saves.
void ShopUI::FreeCash() {
  PayFree(false);
  if (DataManager* manager = data()) manager->Save();
}

void ShopUI::FreeGold() {
  PayFree(true);
  if (DataManager* manager = data()) manager->Save();
}

void ShopUI::OnClose() {
  Hide();
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UITop>(false);
}

// Names the tabs directly because allTabs stays empty until Start has run.
void ShopUI::Refs(engine::RefVisitor& visit) {
  visit(btnBack);
  for (ShopTab* tab : {&tabGold, &tabGems, &tabOffers}) {
    visit(tab->button);
    visit(tab->icon);
    visit(tab->label);
    visit(tab->contentHolder);
  }
  visit(listItemsShop);
  visit(listenedAds_);
}

}  // namespace Orvane
