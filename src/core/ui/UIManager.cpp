#include "core/ui/UIManager.h"

#include <algorithm>
#include <exception>

#include "core/ui/GameStateManager.h"
#include "core/ui/MenuMainUI.h"
#include "core/ui/NotificationUI.h"
#include "core/ui/ReceiveUI.h"
#include "core/ui/ShopUI.h"
#include "core/ui/SpinUI.h"
#include "core/ui/UIGarage.h"
#include "core/ui/UIProfile.h"
#include "core/ui/UISelectCareer.h"
#include "core/ui/UISelectEndless.h"
#include "core/ui/UISelectMode.h"
#include "core/ui/UIShop.h"
#include "core/ui/UITop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Orvane {

namespace {

constexpr float kDefaultShowDelay = 0.175f;

void ChangeGameState(GAME_STATE state) {
  if (GameStateManager* states = GameStateManager::Instance()) states->ChangeGameState(state);
}

ShopUI::ShopTab* TabByNumber(ShopUI& shop, int tab) {
  switch (tab) {
    case 1:
      return &shop.tabGold;
    case 2:
      return &shop.tabGems;
    case 3:
      return &shop.tabOffers;
    default:
      return nullptr;
  }
}

}  // namespace

void UIManager::Awake() {
  Singleton::Awake();
  if (!IsInstance()) return;
  if (!RootTransform) RootTransform = gameObject();
  if (!RootRectTransform) RootRectTransform = GetComponent<engine::RectTransform>();
  std::erase_if(PopupList, [](const engine::Ref<PopupBase>& popup) { return !popup; });
  if (gameObject()->childCount() == 0) return;
  for (const auto& child : gameObject()->GetChild(0)->children()) {
    if (auto* screen = child->GetComponent<PopupBase>()) PopupList.emplace_back(screen);
  }
}

void UIManager::AddToPopupList(PopupBase* popup) {
  bool listed = std::any_of(PopupList.begin(), PopupList.end(),
                            [popup](const engine::Ref<PopupBase>& entry) { return entry.Get() == popup; });
  if (!listed) PopupList.emplace_back(popup);
}

void UIManager::ShowPopupOf(const std::function<bool(PopupBase*)>& isWanted, std::function<PopupBase*()> find,
                            PopupBase::Callback OnShowStart, PopupBase::Callback OnShowComplete, Action OnHide,
                            float delay, bool hideAll) {
  if (delay == -1) delay = kDefaultShowDelay;
  if (!hideAll) {
    StartRoutine(
        ShowLater(std::move(find), std::move(OnShowStart), std::move(OnShowComplete), std::move(OnHide), delay));
    return;
  }
  // Showing can add screens to the list: walk the screens there were when the request came.
  const std::vector<engine::Ref<PopupBase>> screens = PopupList;
  for (const auto& entry : screens) {
    PopupBase* screen = entry.Get();
    if (!screen) continue;
    if (isWanted(screen)) {
      if (CurrentPopup) LastPopup = CurrentPopup;
      CurrentPopup = screen;
      if (delay != 0) {
        StartRoutine(ShowLater(find, OnShowStart, OnShowComplete, OnHide, delay));
      } else {
        screen->Show(OnShowStart, OnShowComplete, OnHide);
      }
    } else if (screen->gameObject()->activeInHierarchy() && screen->enabled() && !screen->IsAnchor) {
      screen->Hide();
    }
  }
}

engine::Routine UIManager::ShowLater(std::function<PopupBase*()> find, PopupBase::Callback OnShowStart,
                                     PopupBase::Callback OnShowComplete, Action OnHide, float delay) {
  co_await engine::WaitForSeconds{delay};
  if (PopupBase* screen = find()) screen->Show(OnShowStart, OnShowComplete, OnHide);
}

void UIManager::HidePopup(Action OnHideComplete, bool showPrevious) {
  DoHidePopup(CurrentPopup.Get(), std::move(OnHideComplete), showPrevious);
}

void UIManager::DoHidePopup(PopupBase* popup, Action OnHideComplete, bool showPrevious) {
  if (!popup) return;
  engine::Ref<UIManager> self(this);
  popup->Hide([self, OnHideComplete, showPrevious] {
    if (OnHideComplete) OnHideComplete();
    UIManager* manager = self.Get();
    if (!manager || !showPrevious || !manager->LastPopup) return;
    manager->LastPopup->Show([self](PopupBase*) {
      if (UIManager* owner = self.Get()) {
        owner->CurrentPopup = owner->LastPopup;
        owner->LastPopup.Reset();
      }
    });
  });
}

void UIManager::HideAllButTop() {
  const std::vector<engine::Ref<PopupBase>> screens = PopupList;
  for (const auto& entry : screens) {
    PopupBase* screen = entry.Get();
    if (screen && screen->gameObject()->activeInHierarchy() && !screen->GetComponent<UITop>()) screen->Hide();
  }
}

engine::Vec2 UIManager::GetPosBy(engine::RectTransform* rectTransform, MoveDirection position) {
  if (!RootRectTransform && Instance()) {
    RootTransform = Instance()->gameObject();
    RootRectTransform = Instance()->GetComponent<engine::RectTransform>();
  }
  try {
    if (!rectTransform || !RootRectTransform) throw std::runtime_error("no rectangle to measure");
    const engine::Vec2 root = RootRectTransform->size();
    const engine::Vec2 own = rectTransform->size();
    const engine::Vec2 pivot = rectTransform->pivot();
    const float a = root.x / 2 + own.x * pivot.x;
    const float c = root.y / 2 + own.y * pivot.y;
    switch (position) {
      case MoveDirection::ParentPosition:
        return RootRectTransform->anchoredPosition();
      case MoveDirection::TopScreenEdge:
        return {0, c};
      case MoveDirection::BottomScreenEdge:
        return {0, -c};
      case MoveDirection::RightScreenEdge:
        return {a, 0};
      case MoveDirection::LeftScreenEdge:
        return {-a, 0};
    }
    engine::Log::Warning("[UIManager] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
  } catch (const std::exception& error) {
    std::string name = rectTransform && rectTransform->gameObject() ? rectTransform->gameObject()->name() : "";
    engine::Log::Error("[UIManager] GetPosition: " + name + " " + error.what() + "\n");
  }
  return {0, 0};
}

void UIManager::ShowGarage() {
  ShowPopup<MenuMainUI>([this](MenuMainUI*) { ShowPopup<UITop>(); });
  ChangeGameState(GAME_STATE::Garage);
}

void UIManager::ShowSelectMode() {
  HideAllButTop();
  ShowPopup<UISelectMode>(false);
  ChangeGameState(GAME_STATE::SelectMode);
}

void UIManager::ShowSelectCareer() {
  HideAllButTop();
  ShowPopup<UISelectCareer>();
  ChangeGameState(GAME_STATE::SelectCareer);
  if (GameStateManager* states = GameStateManager::Instance()) states->isChangingBikeCareer = false;
}

void UIManager::ShowSelectEndless(int _id) {
  HideAllButTop();
  ShowPopup<UISelectEndless>();
  if (auto* screen = GetUI<UISelectEndless>()) screen->modeId = _id;
  ChangeGameState(GAME_STATE::SelectEndless);
  if (GameStateManager* states = GameStateManager::Instance()) states->isChangingBikeEndless = false;
}

void UIManager::ShowShop() {
  ShowPopup<UIShop>(false);
  ChangeGameState(GAME_STATE::Shop);
}

void UIManager::ShowShop(int tab) {
  ShopUI* shop = GetUI<ShopUI>();
  if (shop && shop->gameObject()->activeInHierarchy()) {
    if (ShopUI::ShopTab* page = TabByNumber(*shop, tab)) shop->OnClickTab(*page);
    return;
  }
  ShowPopup<ShopUI>(
      [tab](ShopUI* screen) {
        if (ShopUI::ShopTab* page = TabByNumber(*screen, tab)) screen->OnClickTab(*page);
      },
      false);
}

void UIManager::ShowSpin() {
  ShowPopup<SpinUI>();
  ChangeGameState(GAME_STATE::Spin);
}

void UIManager::ShowProfile() { ShowPopup<UIProfile>(); }

void UIManager::ChangeBike() {
  if (GameStateManager* states = GameStateManager::Instance()) {
    if (states->curState == GAME_STATE::SelectCareer) {
      states->ChangeGameState(GAME_STATE::ChangeBikeCareer);
    } else if (states->curState == GAME_STATE::SelectEndless) {
      states->ChangeGameState(GAME_STATE::ChangeBikeEndless);
    }
  }
  HideAllButTop();
  ShowPopup<UIGarage>([](UIGarage* garage) { garage->OnOpenGarage(); }, false);
}

void UIManager::ShowReward(const RewardModel& _rw) {
  ShowPopup<ReceiveUI>([reward = _rw](ReceiveUI* screen) { screen->Reward(reward, 1); }, false);
}

void UIManager::ShowNotification(const std::string& message) {
  ShowPopup<NotificationUI>([message](NotificationUI* screen) { screen->ShowNotification(message); }, false);
}

void UIManager::OnCloned(const engine::CloneMap& map) {
  map.Remap(CurrentPopup);
  map.Remap(LastPopup);
}

}  // namespace Orvane
