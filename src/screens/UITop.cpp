/*
 * Shows the player's cash, gold, level and name above the garage screens and routes the bar's
 * buttons. Awake registers the bar with the currency and level managers, and ShowStart fills it
 * from the player model, so it is up to date even before a manager reports a change. OnBack picks
 * the next screen from GameStateManager's curState, not from a history of its own.
 */
#include "screens/UITop.h"

#include "core/data/DataManager.h"
#include "core/ui/GameStateManager.h"
#include "core/ui/NumberHelper.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/ExpPlayerManager.h"
#include "screens/InputNameUI.h"
#include "screens/Rotation.h"
#include "screens/ScreenButtons.h"
#include "screens/SettingsUI.h"
#include "screens_earlier/UIGarage.h"
#include "screens_earlier/UISelectEndless.h"
#include "screens_earlier/UIShop.h"

namespace Orvane {

namespace {

// Shows T over the others unless it is already up; the orbit camera stays still meanwhile.
template <class T>
void ShowOverGarage() {
  Rotation::BlockDrag(true);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  T* screen = ui->GetUI<T>();
  // A second press while the screen is up stops here instead of showing it again.
  if (screen && screen->isActiveAndEnabled()) return;
  ui->ShowPopup<T>(false);
}

}  // namespace

void UITop::Awake() {
  PopupBase::Awake();
  if (auto* currencies = CurrencyManager::Instance()) currencies->SetTopBar(this);
  if (auto* levels = ExpPlayerManager::Instance()) levels->SetTopBar(this);
}

void UITop::SetupButtons() {
  PopupBase::SetupButtons();
  // Makes one handler per tab. The tab is captured by value because openShop's parameter is gone
  // by the time of a click, and the UIManager is looked up at the click, not here.
  auto openShop = [](int tab) {
    return [tab] {
      if (UIManager* ui = UIManager::Instance()) ui->ShowShop(tab);
    };
  };
  if (btnShop) btnShop->onClick.Subscribe(openShop(1));
  if (btnShop2) btnShop2->onClick.Subscribe(openShop(2));
  ScreenButtons::OnClick(btnProfile.Get(), this, &UITop::OnProfile);
  ScreenButtons::OnClick(btnSettings.Get(), this, &UITop::OnSettings);
  ScreenButtons::OnClick(btnBack.Get(), this, &UITop::OnBack);
}

void UITop::ShowStart() {
  PopupBase::ShowStart();
  UpdateCurrency();
  UpdateInfo();
}

void UITop::UpdateCurrency() {
  DataManager* manager = data();
  if (!manager) return;
  const PlayerModel& player = manager->playerModel();
  if (txtCash) txtCash->text = NumberHelper::ConvertToString(player.currentCash);
  if (txtGold) txtGold->text = NumberHelper::ConvertToString(player.currentGold);
}

// The name and level need only the player model; the fill bar also needs ExpPlayerManager and
// keeps its last value without it.
void UITop::UpdateInfo() {
  DataManager* manager = data();
  if (!manager) return;
  const PlayerModel& player = manager->playerModel();
  if (txtPlayerLv) txtPlayerLv->text = std::to_string(player.playerExpLv);
  if (txtPlayerName) {
    txtPlayerName->richText = false;  // a name is shown as typed, markup and all
    txtPlayerName->text = player.name;
  }
  ExpPlayerManager* levels = ExpPlayerManager::Instance();
  if (imgplayerLvFill && levels) imgplayerLvFill->SetFillAmount(levels->CurExpFill());
}

void UITop::OnProfile() { ShowOverGarage<InputNameUI>(); }

void UITop::OnSettings() { ShowOverGarage<SettingsUI>(); }

void UITop::OnBack() {
  GameStateManager* states = GameStateManager::Instance();
  UIManager* ui = UIManager::Required("stepping back from the top bar");
  if (!states || !ui) return;
  // Most states lead to one fixed parent screen. From ChangeBikeEndless, repeated presses lead to
  // the endless selection, the mode selection and the garage, as long as curState follows the
  // screen on show. Ingame does nothing.
  switch (states->curState) {
    case GAME_STATE::Garage:
      if (UIGarage* garage = ui->GetUI<UIGarage>()) garage->OnBack();
      break;
    case GAME_STATE::Shop:
      // The shop has no fixed screen to return to, so it is hidden and the state manager is left
      // to go back.
      if (UIShop* shop = ui->GetUI<UIShop>()) shop->Hide();
      states->ChangeToLastState();
      break;
    case GAME_STATE::Spin:
    case GAME_STATE::SelectMode:
      ui->ShowGarage();
      break;
    case GAME_STATE::SelectCareer:
    case GAME_STATE::SelectEndless:
      ui->ShowSelectMode();
      break;
    case GAME_STATE::ChangeBikeCareer:
      ui->ShowSelectCareer();
      break;
    case GAME_STATE::ChangeBikeEndless: {
      // The endless selection reopens in the mode that screen holds; 0 is used when the screen is
      // not found.
      const UISelectEndless* endless = ui->GetUI<UISelectEndless>();
      ui->ShowSelectEndless(endless ? endless->modeId : 0);
      break;
    }
    case GAME_STATE::Ingame:
      break;
  }
}

void UITop::ShowBtnBack(bool show) {
  if (btnBack) btnBack->gameObject()->SetActive(show);
}

void UITop::ShowBtnShop(bool show) {
  if (btnShop) btnShop->gameObject()->SetActive(show);
}

void UITop::ActiceAllButtons(bool interactable) {
  // The list holds copies of the Ref handles, which still point to the same buttons, so setting
  // interactable reaches the real ones.
  for (const auto& button : {btnBack, btnShop, btnSettings, btnProfile}) {
    if (button) button->interactable = interactable;
  }
}

void UITop::BindParts(const ScreenParts& parts) {
  IsAnchor = true;
  btnBack = parts.Get<engine::Button>("btnBack");
  btnShop = parts.Get<engine::Button>("btnShop");
  btnShop2 = parts.Get<engine::Button>("btnShop2");
  btnProfile = parts.Get<engine::Button>("btnProfile");
  btnSettings = parts.Get<engine::Button>("btnSettings");
  txtCash = parts.Get<engine::Text>("Cash/txtCash");
  txtGold = parts.Get<engine::Text>("Gold/txtGold");
  txtPlayerLv = parts.Get<engine::Text>("btnProfile/Level/txtPlayerLv");
  txtPlayerName = parts.Get<engine::Text>("btnProfile/txtPlayerName");
  imgPlayerAvt = parts.Get<engine::Image>("btnProfile/imgPlayerAvt");
  imgplayerLvFill = parts.Get<engine::Image>("btnProfile/Level/imgplayerLvFill");
}

}  // namespace Orvane
