/*
 * Wires up the developer panel's buttons and guards what they do. The mode switch needs only a
 * developer build, while the other actions go through ActionsAllowed, which also wants DebugMode
 * on; GameAdmin shows under that same condition. Adding cash and picking a level each raise an
 * event once the change is made.
 */
#include "screens/DebugManager.h"

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "ride/progression/CurrencyManager.h"
#include "screens/ScreenButtons.h"

namespace Orvane {

void DebugManager::BindParts(const ScreenParts& parts) {
  GameAdmin = parts.Object("GameAdmin");
  ddLevel = parts.Get<engine::Dropdown>("GameAdmin/ddLevel");
  ScreenButtons::OnClick(parts.Get<engine::Button>("btnDebugMode"), this, &DebugManager::ChangeDebugMode);
  ScreenButtons::OnClick(parts.Get<engine::Button>("GameAdmin/btnCurrency"), this, &DebugManager::OnCurrency);
  ScreenButtons::OnClick(parts.Get<engine::Button>("GameAdmin/btnLevel"), this, &DebugManager::OnLevel);
  ScreenButtons::OnClick(parts.Get<engine::Button>("GameAdmin/btnUnlockAll"), this, &DebugManager::UnlockAll);
}

void DebugManager::OnEnable() {
  // OnLevel uses the pointer stored here, and ignores a level pick while it is null.
  if (DataManager* manager = DataManager::Instance()) player = &manager->playerModel();
  SetDebugMode();
}

bool DebugManager::ActionsAllowed() const {
  DataManager* manager = DataManager::Instance();
  return developerBuild && manager && manager->DebugMode;
}

void DebugManager::SetDebugMode() {
  DataManager* manager = DataManager::Instance();
  if (GameAdmin && manager) GameAdmin->SetActive(developerBuild && manager->DebugMode);
}

void DebugManager::ChangeDebugMode() {
  DataManager* manager = DataManager::Instance();
  if (!developerBuild || !manager) return;
  manager->DebugMode = !manager->DebugMode;
  SetDebugMode();
}

void DebugManager::OnCurrency() {
  if (!ActionsAllowed()) return;
  CurrencyManager::ChangeLive(CURRENCY_TYPE::CASH, kCashStep, true);
  OnAddCurrency.Raise();
}

void DebugManager::OnLevel() {
  if (!ActionsAllowed() || !player || !ddLevel) return;
  // The dropdown counts from 0 and levels from 1, so the first entry gives level 1.
  player->currentLevel = ddLevel->value() + 1;
  OnSelectLevel.Raise();
}

void DebugManager::UnlockAll() {
  DataManager* manager = DataManager::Instance();
  // isDebug is a further switch, off by default. ActionsAllowed also ensures that manager is not
  // null for the calls below.
  if (!ActionsAllowed() || !isDebug) return;
  manager->UnlockAll();
  manager->UnlockPlayer();
  if (UIManager* ui = UIManager::Instance()) ui->ShowNotification("UNLOCK ALL GAME ASSET");
  manager->Save();
}

void DebugManager::Refs(engine::RefVisitor& visit) {
  visit(ddLevel);
  visit(GameAdmin);
}

}  // namespace Orvane
