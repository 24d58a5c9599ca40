/*
 * Fills one selectable row from a map or from one of its times of day, and routes the row's two
 * buttons. Both SetUp overloads store the IDs that the presses read later: timeId 0 makes it a map
 * row, any other value a time row. Selecting passes the ID to the owning screen, while buying
 * looks the entry up afresh and hands copies to a confirmation popup.
 */
#include "screens_earlier/UIItemMap.h"

#include "core/data/DataManager.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIConfirmBuyTheme.h"
#include "screens_earlier/UISelectEndless.h"

namespace Orvane {

namespace {

// Tests the child count first: child 1 needs at least two children, otherwise the result is null.
engine::Text* TextUnder(engine::GameObject* object, size_t child) {
  if (!object || object->childCount() <= child) return nullptr;
  return object->GetChild(child)->GetComponent<engine::Text>();
}

}  // namespace

void UIItemMap::SetUp(const MapModel& map) {
  mapId = map.ID;
  timeId = 0;
  EarlierUi::SetText(Name.Get(), map.Name);
  if (Thumb) Thumb->sprite = map.Thumb;
  EarlierUi::SetActive(Extra.Get(), false);
  SetLockMap(map);
}

void UIItemMap::SetUp(const MapModel& map, const TimeMap& time) {
  mapId = map.ID;
  timeId = time.ID;
  EarlierUi::SetText(Name.Get(), time.Name);
  if (Thumb) Thumb->sprite = time.Thumb;
  EarlierUi::SetActive(Extra.Get(), true);
  SetExtra(time);
  SetLockTime(time);
}

void UIItemMap::SetExtra(const TimeMap& time) {
  // An ExtraPercent of 0 hides the badge and leaves its text alone; 20 shows "+20%".
  EarlierUi::SetActive(Extra.Get(), time.ExtraPercent != 0);
  if (time.ExtraPercent != 0) {
    EarlierUi::SetText(TextUnder(Extra.Get(), 0), "+" + std::to_string(time.ExtraPercent) + "%");
  }
}

void UIItemMap::SetLockMap(const MapModel& map) { SetLock(map.Unlock, map.UnlockType, map.Price); }

void UIItemMap::SetLockTime(const TimeMap& time) { SetLock(time.Unlock, time.UnlockType, time.Price); }

void UIItemMap::SetLock(bool unlocked, CURRENCY_TYPE unlockType, int price) {
  EarlierUi::SetActive(Lock.Get(), !unlocked);
  EarlierUi::SetActive(LockBG.Get(), !unlocked);
  engine::GameObject* lock = Lock.Get();
  if (!lock) return;
  // Every variant goes off first, so a row set up again doesn't keep the lock of its previous
  // type.
  for (const auto& child : lock->children()) child->SetActive(false);
  // For USER_LEVEL the price is the level to reach: 12 reads "PLAYER LV.12".
  if (unlockType == CURRENCY_TYPE::USER_LEVEL && lock->childCount() > 0) {
    engine::GameObject* levelLock = lock->GetChild(0);
    levelLock->SetActive(true);
    EarlierUi::SetText(TextUnder(levelLock, 0), "PLAYER LV." + std::to_string(price));
  } else if (unlockType == CURRENCY_TYPE::CASH && lock->childCount() > 1) {
    engine::GameObject* cashLock = lock->GetChild(1);
    cashLock->SetActive(true);
    EarlierUi::SetText(TextUnder(cashLock, 1), std::to_string(price));
  }
}

void UIItemMap::SetChoose(bool chosen) { EarlierUi::SetActive(Choose.Get(), chosen); }

void UIItemMap::OnChoose() {
  if (!screen) return;
  if (timeId != 0) {
    screen->OnSelectTime(timeId);
  } else {
    screen->OnSelectMap(mapId);
  }
}

void UIItemMap::OnBuy() {
  DataManager* manager = DataManager::Instance();
  // Looked up again at the press, so the checks below use what DataManager holds now, not what
  // SetUp was given.
  MapModel* map = manager ? manager->GetMap(mapId) : nullptr;
  UIManager* ui = UIManager::Instance();
  if (!map || !ui) return;
  if (timeId == 0) {
    if (map->Unlock || map->UnlockType != CURRENCY_TYPE::CASH) return;
    // Captures the map by value, so the callback doesn't depend on the pointer staying valid until
    // it runs.
    ui->ShowPopup<UIConfirmBuyTheme>([entry = *map](UIConfirmBuyTheme* popup) { popup->SetUpUi(entry); }, false);
    return;
  }
  const TimeMap* time = UISelectEndless::FindTime(*map, timeId);
  if (!time || time->Unlock || time->UnlockType != CURRENCY_TYPE::CASH) return;
  ui->ShowPopup<UIConfirmBuyTheme>([entry = *map, at = *time](UIConfirmBuyTheme* popup) { popup->SetUpUi(entry, at); },
                                   false);
}

void UIItemMap::Start() {
  EarlierUi::OnClick(ButtonSelect.Get(), this, [this] { OnChoose(); });
  EarlierUi::OnClick(ButtonBuy.Get(), this, [this] { OnBuy(); });
}

void UIItemMap::Refs(engine::RefVisitor& visit) {
  visit(Name);
  visit(Thumb);
  visit(Lock);
  visit(LockBG);
  visit(Choose);
  visit(Extra);
  visit(ButtonSelect);
  visit(ButtonBuy);
  visit(screen);
}

}  // namespace Orvane
