/*
 * Offers one locked map or time of day and carries out the purchase. Either SetUpUi overload
 * stores the IDs and writes the name and price; OnYes later finds the entry again by those IDs, so
 * SetUpUi must come before the popup is used. A successful purchase is reported to the endless
 * selection screen, and both buttons end by hiding the popup.
 */
#include "screens_earlier/UIConfirmBuyTheme.h"

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "ride/progression/CurrencyManager.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIMoneyLack.h"
#include "screens_earlier/UISelectEndless.h"

namespace Orvane {

void UIConfirmBuyTheme::BindParts(const ScreenParts& parts) {
  btnYes = parts.Get<engine::Button>("Panel/btnYes");
  btnNo = parts.Get<engine::Button>("Panel/btnNo");
  txtUnlockName = parts.Get<engine::Text>("Panel/txtUnlockName");
  txtPrice = parts.Get<engine::Text>("Panel/Price/txtPrice");
}

void UIConfirmBuyTheme::Start() {
  PopupBase::Start();
  currency = ::CurrencyManager::Instance();
}

void UIConfirmBuyTheme::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnYes.Get(), this, [this] { OnYes(); });
  EarlierUi::OnClick(btnNo.Get(), this, [this] { OnNo(); });
}

void UIConfirmBuyTheme::SetUpUi(const MapModel& map) {
  curMap = map.ID;
  // Zero marks an offer of the map itself, and resetting it clears the time left by an earlier
  // offer.
  curTime = 0;
  Offer(map.Name, map.Price);
}

void UIConfirmBuyTheme::SetUpUi(const MapModel& map, const TimeMap& time) {
  curMap = map.ID;
  curTime = time.ID;
  Offer(time.Name, time.Price);
}

void UIConfirmBuyTheme::Offer(const std::string& name, int price) {
  EarlierUi::SetText(txtUnlockName.Get(), "to unlock " + name);
  EarlierUi::SetText(txtPrice.Get(), std::to_string(price));
}

void UIConfirmBuyTheme::OnYes() {
  DataManager* manager = data();
  // Looked up afresh so that the unlock flag is written to the data manager's entry, not to the
  // object once passed to SetUpUi.
  MapModel* map = manager ? manager->GetMap(curMap) : nullptr;
  TimeMap* time = map && curTime != 0 ? UISelectEndless::FindTime(*map, curTime) : nullptr;
  // A time ID that is not found leaves this null, so nothing is bought; it does not fall back to
  // unlocking the map.
  bool* unlocked = time ? &time->Unlock : map && curTime == 0 ? &map->Unlock : nullptr;
  const int price = time ? time->Price : map ? map->Price : 0;
  ::CurrencyManager* cash = currency ? currency.Get() : ::CurrencyManager::Instance();
  UIManager* ui = UIManager::Instance();
  // An entry already unlocked is skipped, so confirming again charges nothing.
  if (unlocked && !*unlocked && cash) {
    if (cash->CheckCur(CURRENCY_TYPE::CASH, price)) {
      *unlocked = true;
      cash->ChangeCur(CURRENCY_TYPE::CASH, -price, true);
      if (UISelectEndless* screen = ui ? ui->GetUI<UISelectEndless>() : nullptr) screen->OnThemeBought(curTime != 0);
    } else {
      UIMoneyLack::ShowFor(time ? "time" : "map");
    }
  }
  Hide();
}

void UIConfirmBuyTheme::OnNo() { Hide(); }

void UIConfirmBuyTheme::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(btnYes);
  visit(btnNo);
  visit(txtUnlockName);
  visit(txtPrice);
  visit(currency);
}

}  // namespace Orvane
