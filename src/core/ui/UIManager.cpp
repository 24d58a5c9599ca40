/*
 * Keeps the list of screens and carries out showing and hiding for the typed templates in the
 * header, which pass their type in as a test and a lookup function. Awake fills the list, and must
 * run before a screen can be found. A show request either swaps screens, updating CurrentPopup and
 * LastPopup, or adds one on top after a wait. The menu shortcuts are passed on to the
 * ScreenShortcuts component on the same object.
 */
#include "core/ui/UIManager.h"

#include <algorithm>
#include <exception>

#include "core/ui/ScreenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Orvane {

namespace {

constexpr float kDefaultShowDelay = 0.175f;

}  // namespace

void UIManager::Awake() {
  Singleton::Awake();
  // A manager that is not the instance leaves here, before it can touch the shared roots and list.
  if (!IsInstance()) return;
  if (!RootTransform) RootTransform = gameObject();
  if (!RootRectTransform) RootRectTransform = GetComponent<engine::RectTransform>();
  // The list is static and can outlive a manager, so entries for destroyed screens are dropped
  // before new ones are added.
  std::erase_if(PopupList, [](const engine::Ref<PopupBase>& popup) { return !popup; });
  if (gameObject()->childCount() == 0) return;
  for (const auto& child : gameObject()->GetChild(0)->children()) {
    if (auto* screen = child->GetComponent<PopupBase>()) PopupList.emplace_back(screen);
  }
}

void UIManager::AddToPopupList(PopupBase* popup) {
  // Listing a screen twice would make the loops over the list handle it twice.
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
      // If A is current and B is requested, LastPopup becomes A and CurrentPopup becomes B
      // immediately, even when the delay postpones showing B.
      if (CurrentPopup) LastPopup = CurrentPopup;
      CurrentPopup = screen;
      if (delay != 0) {
        StartRoutine(ShowLater(find, OnShowStart, OnShowComplete, OnHide, delay));
      } else {
        screen->Show(OnShowStart, OnShowComplete, OnHide);
      }
    } else if (screen->gameObject()->activeInHierarchy() && screen->enabled() && !screen->IsAnchor) {
      // Anchored screens, such as UIToast, are left alone by a screen change.
      screen->Hide();
    }
  }
}

engine::Routine UIManager::ShowLater(std::function<PopupBase*()> find, PopupBase::Callback OnShowStart,
                                     PopupBase::Callback OnShowComplete, Action OnHide, float delay) {
  co_await engine::WaitForSeconds{delay};
  // The lookup runs after the wait, so a screen destroyed meanwhile is not touched.
  if (PopupBase* screen = find()) screen->Show(OnShowStart, OnShowComplete, OnHide);
}

void UIManager::HidePopup(Action OnHideComplete, bool showPrevious) {
  DoHidePopup(CurrentPopup.Get(), std::move(OnHideComplete), showPrevious);
}

void UIManager::DoHidePopup(PopupBase* popup, Action OnHideComplete, bool showPrevious) {
  if (!popup) return;
  // The callbacks may run after the manager is destroyed, so they hold a reference they can test
  // instead of this.
  engine::Ref<UIManager> self(this);
  popup->Hide([self, OnHideComplete, showPrevious] {
    if (OnHideComplete) OnHideComplete();
    UIManager* manager = self.Get();
    if (!manager || !showPrevious || !manager->LastPopup) return;
    // The previous screen becomes current in its show callback, and LastPopup is then emptied, so
    // one step back is remembered, not a history. Without showPrevious, CurrentPopup still refers
    // to the screen just hidden.
    manager->LastPopup->Show([self](PopupBase*) {
      if (UIManager* owner = self.Get()) {
        owner->CurrentPopup = owner->LastPopup;
        owner->LastPopup.Reset();
      }
    });
  });
}

void UIManager::HideAllButTop() {
  // Works on a copy because hiding may run callbacks that change the list.
  const std::vector<engine::Ref<PopupBase>> screens = PopupList;
  for (const auto& entry : screens) {
    PopupBase* screen = entry.Get();
    // Unlike a screen change in ShowPopupOf, this hides anchored screens too.
    if (screen && screen->gameObject()->activeInHierarchy() && !screen->IsTopBar()) screen->Hide();
  }
}

engine::Vec2 UIManager::GetPosBy(engine::RectTransform* rectTransform, MoveDirection position) {
  // Covers a call made while the root rectangle is unset, by taking it from the instance.
  if (!RootRectTransform && Instance()) {
    RootTransform = Instance()->gameObject();
    RootRectTransform = Instance()->GetComponent<engine::RectTransform>();
  }
  try {
    if (!rectTransform || !RootRectTransform) throw std::runtime_error("no rectangle to measure");
    const engine::Vec2 root = RootRectTransform->size();
    const engine::Vec2 own = rectTransform->size();
    const engine::Vec2 pivot = rectTransform->pivot();
    // Half the root plus the part of the screen on the near side of its pivot. For a root 1080
    // wide and a screen 400 wide with pivot 0.5 this is 540 + 200 = 740, which puts the screen's
    // left edge exactly on the root's right edge.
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
    // The rectangle itself may be what was missing, so the name is read only if it exists.
    std::string name = rectTransform && rectTransform->gameObject() ? rectTransform->gameObject()->name() : "";
    engine::Log::Error("[UIManager] GetPosition: " + name + " " + error.what() + "\n");
  }
  return {0, 0};
}

ScreenShortcuts* UIManager::Shortcuts() {
  auto* shortcuts = gameObject()->GetComponent<ScreenShortcuts>();
  // Logged once per manager, so repeated menu requests do not flood the log.
  if (!shortcuts && !missingShortcutsLogged_) {
    engine::Log::Error("[UIManager] No screen shortcuts on the screen root: menu screens cannot be opened.");
    missingShortcutsLogged_ = true;
  }
  return shortcuts;
}

void UIManager::ShowGarage() {
  if (auto* shortcuts = Shortcuts()) shortcuts->ShowGarage(*this);
}
void UIManager::ShowSelectMode() {
  if (auto* shortcuts = Shortcuts()) shortcuts->ShowSelectMode(*this);
}
void UIManager::ShowSelectCareer() {
  if (auto* shortcuts = Shortcuts()) shortcuts->ShowSelectCareer(*this);
}
void UIManager::ShowSelectEndless(int _id) {
  if (auto* shortcuts = Shortcuts()) shortcuts->ShowSelectEndless(*this, _id);
}
void UIManager::ShowShop() {
  if (auto* shortcuts = Shortcuts()) shortcuts->ShowShop(*this);
}
void UIManager::ShowShop(int tab) {
  if (auto* shortcuts = Shortcuts()) shortcuts->ShowShop(*this, tab);
}
void UIManager::ShowSpin() {
  if (auto* shortcuts = Shortcuts()) shortcuts->ShowSpin(*this);
}
void UIManager::ShowProfile() {
  if (auto* shortcuts = Shortcuts()) shortcuts->ShowProfile(*this);
}
void UIManager::ChangeBike() {
  if (auto* shortcuts = Shortcuts()) shortcuts->ChangeBike(*this);
}
void UIManager::ShowReward(const RewardModel& _rw) {
  if (auto* shortcuts = Shortcuts()) shortcuts->ShowReward(*this, _rw);
}
void UIManager::ShowNotification(const std::string& message) {
  if (auto* shortcuts = Shortcuts()) shortcuts->ShowNotification(*this, message);
}

void UIManager::Refs(engine::RefVisitor& visit) {
  visit(CurrentPopup);
  visit(LastPopup);
}

}  // namespace Orvane
