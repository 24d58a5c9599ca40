/*
 * Fills one glove entry from its record and handles a tap on it. SetData keeps a pointer to the
 * record without copying it, and OnSelected, hooked up in Awake, reads it back, so the record must
 * stay alive while the entry uses it. A tap shows the glove on the garage screen and, if it is
 * owned, also saves it as current and changes the garage's glove.
 */
#include "screens/CustomItem.h"

#include "core/data/CustomModel.h"
#include "core/data/DataManager.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "ride/progression/GarageManager.h"
#include "screens/GarageUI.h"
#include "screens/ScreenButtons.h"

namespace Orvane {

void CustomItem::BindParts() {
  engine::GameObject* entry = gameObject();
  if (auto* object = entry->FindChild("thumb")) thumb = object->GetComponent<engine::Image>();
  icLock = entry->FindChild("icLock");
  bgSelected = entry->FindChild("bgSelected");
}

void CustomItem::Awake() { ScreenButtons::OnClick(GetComponent<engine::Button>(), this, &CustomItem::OnSelected); }

void CustomItem::SetData(const CustomModel& glove, int shownGlove) {
  currentCustomModel = &glove;
  if (thumb) thumb->sprite = glove.Thumb;
  // A free glove shows no lock even when its Unlock flag is false.
  if (icLock) icLock->SetActive(glove.UnlockType != CURRENCY_TYPE::FREE && !glove.Unlock);
  if (bgSelected) bgSelected->SetActive(glove.ID == shownGlove);
}

void CustomItem::OnSelected() {
  UIManager* ui = UIManager::Instance();
  GarageUI* screen = ui ? ui->GetUI<GarageUI>() : nullptr;
  if (!currentCustomModel || !screen) return;
  const int id = currentCustomModel->ID;
  if (id == GarageUI::kHintGlove) screen->tutGloveClick();
  screen->InitGlove(id);
  DataManager* manager = DataManager::Instance();
  if (manager && GarageUI::Owned(*currentCustomModel)) {
    manager->playerModel().currentGlove = id;
    manager->Save();
    if (GarageManager* garage = GarageManager::Instance()) garage->ChangeGlove(id);
  }
}

void CustomItem::Refs(engine::RefVisitor& visit) {
  visit(thumb);
  visit(icLock);
  visit(bgSelected);
}

}  // namespace Orvane
