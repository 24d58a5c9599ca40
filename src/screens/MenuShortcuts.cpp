/*
 * Turns the shortcut calls of the screen controller into popup requests on the UIManager it is
 * given, usually followed by a matching game state change. Full-page screens first hide the others
 * except the top bar, while the spin, profile and shop screens open without that step. The shop
 * with a tab number and the notification reuse a screen that is already up instead of showing it
 * again. No state is kept here: the popups and GameStateManager hold it all.
 */
#include "screens/MenuShortcuts.h"

#include "core/data/RewardModel.h"
#include "core/ui/GameStateManager.h"
#include "core/ui/UIManager.h"
#include "screens/MenuMainUI.h"
#include "screens/NotificationUI.h"
#include "screens/ReceiveUI.h"
#include "screens/Rotation.h"
#include "screens/ShopUI.h"
#include "screens/SpinUI.h"
#include "screens/UITop.h"
#include "screens_earlier/UIGarage.h"
#include "screens_earlier/UIProfile.h"
#include "screens_earlier/UISelectCareer.h"
#include "screens_earlier/UISelectEndless.h"
#include "screens_earlier/UISelectMode.h"
#include "screens_earlier/UIShop.h"

namespace Orvane {

namespace {

// Does nothing when there is no GameStateManager, so the callers can still open their popup
// without one.
void ChangeGameState(GAME_STATE state) {
  if (GameStateManager* states = GameStateManager::Instance()) states->ChangeGameState(state);
}

// Maps 1, 2 and 3 to gold, gems and offers. Another number gives null, which callers treat as
// leaving the shop's tab alone. The pointer is into the shop passed in and is valid only as long
// as that shop.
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

void MenuShortcuts::ShowGarage(UIManager& ui) {
  Rotation::FlyHome();
  // The callback holds the UIManager by reference, so the manager has to outlive this show
  // request.
  ui.ShowPopup<MenuMainUI>([&ui](MenuMainUI*) { ui.ShowPopup<UITop>(); });
  ChangeGameState(GAME_STATE::Garage);
}

void MenuShortcuts::ShowSelectMode(UIManager& ui) {
  ui.HideAllButTop();
  ui.ShowPopup<UISelectMode>(false);
  ChangeGameState(GAME_STATE::SelectMode);
}

void MenuShortcuts::ShowSelectCareer(UIManager& ui) {
  ui.HideAllButTop();
  ui.ShowPopup<UISelectCareer>();
  ChangeGameState(GAME_STATE::SelectCareer);
  // Cleared after the state change, so whatever ChangeGameState runs directly still reads the old
  // flag.
  if (GameStateManager* states = GameStateManager::Instance()) states->isChangingBikeCareer = false;
}

void MenuShortcuts::ShowSelectEndless(UIManager& ui, int _id) {
  ui.HideAllButTop();
  // The mode first: the screen draws itself for it as its show starts.
  if (auto* screen = ui.GetUI<UISelectEndless>()) screen->modeId = _id;
  ui.ShowPopup<UISelectEndless>();
  ChangeGameState(GAME_STATE::SelectEndless);
  if (GameStateManager* states = GameStateManager::Instance()) states->isChangingBikeEndless = false;
}

void MenuShortcuts::ShowShop(UIManager& ui) {
  ui.ShowPopup<UIShop>(false);
  ChangeGameState(GAME_STATE::Shop);
}

void MenuShortcuts::ShowShop(UIManager& ui, int tab) {
  ShopUI* shop = ui.GetUI<ShopUI>();
  // An open shop only switches tab. Returning here avoids a second show of a screen the player is
  // already looking at.
  if (shop && shop->gameObject()->activeInHierarchy()) {
    if (ShopUI::ShopTab* page = TabByNumber(*shop, tab)) shop->OnClickTab(*page);
    return;
  }
  ui.ShowPopup<ShopUI>(
      [tab](ShopUI* screen) {
        // The tab is picked in the callback, on the screen instance the popup system passes in.
        // The number is captured by value because this method may have returned by then.
        if (ShopUI::ShopTab* page = TabByNumber(*screen, tab)) screen->OnClickTab(*page);
      },
      false);
}

void MenuShortcuts::ShowSpin(UIManager& ui) {
  ui.ShowPopup<SpinUI>();
  ChangeGameState(GAME_STATE::Spin);
}

void MenuShortcuts::ShowProfile(UIManager& ui) { ui.ShowPopup<UIProfile>(); }

void MenuShortcuts::ChangeBike(UIManager& ui) {
  if (GameStateManager* states = GameStateManager::Instance()) {
    // The state to enter depends on the one being left, so this runs before the screens change.
    // From a state other than the two selection screens the game state stays as it is, and the
    // garage still opens.
    if (states->curState == GAME_STATE::SelectCareer) {
      states->ChangeGameState(GAME_STATE::ChangeBikeCareer);
    } else if (states->curState == GAME_STATE::SelectEndless) {
      states->ChangeGameState(GAME_STATE::ChangeBikeEndless);
    }
  }
  ui.HideAllButTop();
  ui.ShowPopup<UIGarage>([](UIGarage* garage) { garage->OnOpenGarage(); }, false);
}

// The grant is made at once, not when the show animation starts: a show dropped while the screen
// animates must not lose it.
void MenuShortcuts::ShowReward(UIManager& ui, const RewardModel& _rw) {
  // The factor 1 pays the reward's value unmultiplied.
  if (ReceiveUI* receive = ui.GetUI<ReceiveUI>()) receive->Reward(_rw, 1);
}

void MenuShortcuts::ShowNotification(UIManager& ui, const std::string& message) {
  NotificationUI* screen = ui.GetUI<NotificationUI>();
  // A notification screen that is already shown just gets another row, so messages already on it
  // are not wiped by the DestroyAll in its ShowStart.
  if (screen && screen->isShow) {
    screen->ShowNotification(message);
    return;
  }
  ui.ShowPopup<NotificationUI>([message](NotificationUI* shown) { shown->ShowNotification(message); }, false);
}

}  // namespace Orvane
