/*
 * Fills one carousel entry from a bike record and turns a tap on it into a menu update. BindParts
 * finds the child objects, SetData keeps a pointer to the record and paints the entry, and the
 * handler added in Awake reads that pointer. The record is not copied, so it must outlive its use
 * here.
 */
#include "screens/BikeItem.h"

#include "core/data/BikeModel.h"
#include "core/data/DataManager.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "screens/MenuMainUI.h"
#include "screens/ScreenActions.h"
#include "screens/ScreenButtons.h"

namespace Orvane {

std::string BikeItem::Number(int id) { return (id <= 9 && id >= 0 ? "0" : "") + std::to_string(id); }

void BikeItem::BindParts() {
  engine::GameObject* entry = gameObject();
  auto find = [entry](const char* path) { return entry->FindChild(path); };
  if (auto* object = find("txtStt")) txtStt = object->GetComponent<engine::Text>();
  if (auto* object = find("thumb")) thumb = object->GetComponent<engine::Image>();
  icLock = find("icLock");
  bgSelected = find("bgSelected");
}

void BikeItem::Awake() { ScreenButtons::OnClick(GetComponent<engine::Button>(), this, &BikeItem::OnSelected); }

void BikeItem::SetData(const BikeModel& bike, int currentBike) {
  currentBikeModel = &bike;
  if (txtStt) txtStt->text = Number(bike.ID);
  if (thumb) thumb->sprite = bike.Thumb;
  if (icLock) icLock->SetActive(!bike.Unlock);
  if (bgSelected) bgSelected->SetActive(bike.ID == currentBike);
}

int BikeItem::BikeId() const { return currentBikeModel ? currentBikeModel->ID : 0; }

void BikeItem::OnSelected() {
  // The lambda holds a Ref and tests it before use, in case the entry is gone when the gate runs
  // it.
  engine::Ref<BikeItem> self(this);
  ScreenActions::Gate("SelectBike", [self] {
    UIManager* ui = UIManager::Instance();
    MenuMainUI* menu = ui ? ui->GetUI<MenuMainUI>() : nullptr;
    if (!self || !self->currentBikeModel || !menu) return;
    const int id = self->currentBikeModel->ID;
    DataManager* manager = DataManager::Instance();
    // A locked bike still reaches InitBike below, but only an unlocked one is written to the
    // player and saved.
    if (manager && self->currentBikeModel->Unlock) {
      manager->playerModel().currentBike = id;
      manager->Save();
    }
    menu->InitBike(id);
  });
}

void BikeItem::Refs(engine::RefVisitor& visit) {
  visit(txtStt);
  visit(thumb);
  visit(icLock);
  visit(bgSelected);
}

}  // namespace Orvane
