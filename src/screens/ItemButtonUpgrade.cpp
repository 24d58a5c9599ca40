/*
 * Shows how far one stat of a bike has been upgraded and sells its next step. SetData draws the
 * price and bar and hooks the button to Upgrade, which charges the player, saves and has the
 * upgrade screen reload its data.
 */
#include "screens/ItemButtonUpgrade.h"

#include "core/data/BikeModel.h"
#include "core/data/DataManager.h"
#include "core/ui/NumberHelper.h"
#include "core/ui/UIManager.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/GarageManager.h"
#include "screens/ItemUpgrade.h"
#include "screens/ScreenActions.h"
#include "screens/ScreenButtons.h"
#include "screens/UpgradeUI.h"

namespace Orvane {

void ItemButtonUpgrade::SetData(const BikeModel& bike) {
  currentBike = &bike;
  UpgradeStat stat;
  if (!UpgradeStat::Of(bike, type, stat)) return;
  // At the maximum level the button is hidden, so its price and click need no update.
  const bool more = stat.level < bike.MaxLvUpgrade;
  if (btnBuy) btnBuy->gameObject()->SetActive(more);
  if (more) {
    if (txtPrice) txtPrice->text = NumberHelper::ConvertToString(bike.PriceUpBase);
    ScreenButtons::ReplaceClick<ItemButtonUpgrade>(btnBuy.Get(), this, [](ItemButtonUpgrade& item) { item.Upgrade(); });
  }
  if (barFillCurrent && bike.MaxLvUpgrade > 0) {
    // The casts avoid integer division: level 3 of 5 fills 0.6 of the bar, where whole numbers
    // would give 0. The check above keeps a maximum of 0 from dividing.
    barFillCurrent->SetFillAmount(static_cast<float>(stat.level) / static_cast<float>(bike.MaxLvUpgrade));
  }
}

void ItemButtonUpgrade::Upgrade() {
  DataManager* manager = DataManager::Instance();
  BikeModel* bike = manager ? manager->CurrentBike() : nullptr;
  UpgradeStat stat;
  // The level is read again from the current bike, so an outdated button can't charge for a step
  // past the maximum.
  if (!bike || !UpgradeStat::Of(*bike, type, stat)) return;
  if (stat.level >= bike->MaxLvUpgrade) return;  // the last step is bought: nothing to charge for
  PlayerModel& player = manager->playerModel();
  if (player.currentCash < bike->PriceUpBase) {
    ScreenActions::Notify("NOT ENOUGH CASH TO UPGRADE THE BIKE");
    return;
  }
  if (GarageManager* garage = GarageManager::Instance()) garage->playParticelUpgrade();
  player.currentCash -= bike->PriceUpBase;
  // The charge and the step both come before Save, so neither is stored without the other.
  manager->UpgradeBike(type);
  manager->Save();
  // The cash has already been taken above, so the amount passed is 0.
  if (CurrencyManager* currencies = CurrencyManager::Instance()) currencies->ChangeCur(CURRENCY_TYPE::CASH, 0, false);
  UIManager* ui = UIManager::Instance();
  if (UpgradeUI* screen = ui ? ui->GetUI<UpgradeUI>() : nullptr) screen->InitData();
  ScreenActions::Play(Sound::Upgrade_Bike);
}

void ItemButtonUpgrade::Refs(engine::RefVisitor& visit) {
  visit(txtPrice);
  visit(barFillCurrent);
  visit(btnBuy);
}

}  // namespace Orvane
