/*
 * Shows the level and price of four upgrades for one bike and applies the one whose button is
 * pressed. GetReference supplies the managers and SetUpInfo chooses the bike; both must come
 * before a press can have an effect. A press goes through Upgrade to OnUpDone, which redraws this
 * panel and the stat panel from the changed bike.
 */
#include "screens_earlier/UIBikeUpgrade.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "engine/core/GameObject.h"
#include "ride/progression/UpgradeBikeManager.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIBikeFactor.h"

namespace Orvane {

namespace {

template <class T>
T* Part(engine::GameObject& panel, const std::string& path) {
  engine::GameObject* object = panel.FindChild(path);
  return object ? object->GetComponent<T>() : nullptr;
}

// Level 2 of a bike with five levels reads "2/5".
std::string LevelText(int level, const BikeModel& bike) {
  return std::to_string(level) + "/" + std::to_string(bike.MaxLvUpgrade);
}

}  // namespace

void UIBikeUpgrade::BindParts() {
  engine::GameObject& panel = *gameObject();
  btnPower = Part<engine::Button>(panel, "BtnPower");
  btnHandling = Part<engine::Button>(panel, "BtnHandling");
  btnBrake = Part<engine::Button>(panel, "BtnBrake");
  btnMaxSpeed = Part<engine::Button>(panel, "BtnMaxSpeed");
  txtCurPowerlv = Part<engine::Text>(panel, "BtnPower/Level");
  txtCurHandlinglv = Part<engine::Text>(panel, "BtnHandling/Level");
  txtCurBrakelv = Part<engine::Text>(panel, "BtnBrake/Level");
  txtCurMaxSpeedlv = Part<engine::Text>(panel, "BtnMaxSpeed/Level");
  txtPricePower = Part<engine::Text>(panel, "BtnPower/Price");
  txtPriceHandling = Part<engine::Text>(panel, "BtnHandling/Price");
  txtPriceBrake = Part<engine::Text>(panel, "BtnBrake/Price");
  txtPriceMaxSpeed = Part<engine::Text>(panel, "BtnMaxSpeed/Price");
}

void UIBikeUpgrade::Refs(engine::RefVisitor& visit) {
  // The loops run over pointers because a braced list copies its elements; this way the visitor
  // gets the members themselves and not copies.
  for (auto* button : {&btnPower, &btnHandling, &btnBrake, &btnMaxSpeed}) visit(*button);
  for (auto* text : {&txtCurPowerlv, &txtCurHandlinglv, &txtCurBrakelv, &txtCurMaxSpeedlv, &txtPricePower,
                     &txtPriceHandling, &txtPriceBrake, &txtPriceMaxSpeed}) {
    visit(*text);
  }
  visit(data);
  visit(upBike);
  visit(bikeFactor);
}

// Passing this as the owner makes a click that arrives after the panel is gone do nothing, so the
// captured pointer isn't used then.
void UIBikeUpgrade::Start() {
  EarlierUi::OnClick(btnPower.Get(), this, [this] { OnUpPower(); });
  EarlierUi::OnClick(btnBrake.Get(), this, [this] { OnUpBrake(); });
  EarlierUi::OnClick(btnHandling.Get(), this, [this] { OnUpHandling(); });
  EarlierUi::OnClick(btnMaxSpeed.Get(), this, [this] { OnUpMaxSpeed(); });
}

// Until this has run, CurrentBike finds nothing and a press is ignored, while SetUpInfo falls back
// to the levels held in the bike.
void UIBikeUpgrade::GetReference() {
  data = DataManager::Instance();
  upBike = UpgradeBikeManager::Instance();
}

// Searches by ID on each call instead of keeping a pointer, because the result points into the
// bike vector and would dangle if that vector reallocated.
BikeModel* UIBikeUpgrade::CurrentBike() const {
  std::vector<BikeModel>* bikes = data ? data->GetBikeList() : nullptr;
  if (!bikes) return nullptr;
  auto bike = std::ranges::find(*bikes, curBike, &BikeModel::ID);
  return bike == bikes->end() ? nullptr : &*bike;
}

void UIBikeUpgrade::Upgrade(UPGRADE_TYPE type) {
  BikeModel* bike = CurrentBike();
  if (!bike || !upBike) return;
  upBike->Upgrade(*bike, type);
  // Runs whether or not the level rose: the outcome of the upgrade isn't examined, and the redraw
  // simply shows the levels as they now stand.
  OnUpDone();
}

void UIBikeUpgrade::OnUpDone() {
  BikeModel* bike = CurrentBike();
  if (!bike) return;
  SetUpInfo(*bike);
  if (bikeFactor) bikeFactor->SetBikeInfo(bike->ID);
}

void UIBikeUpgrade::SetUpInfo(const BikeModel& bike) {
  // Decides which bike the four buttons act on from now on, so showing a bike here also selects it
  // for upgrading.
  curBike = bike.ID;
  // The saved levels when the bike has a saved entry, else its own.
  const BikeModelSave* saved = data ? data->GetBikeSave(bike.ID) : nullptr;
  const int power = saved ? saved->LvPower : bike.CurLvPower;
  const int brake = saved ? saved->LvBrake : bike.CurLvBrake;
  const int handling = saved ? saved->LvHandling : bike.CurLvHandling;
  const int speed = saved ? saved->LvSpeed : bike.CurLvSpeed;
  EarlierUi::SetText(txtCurPowerlv.Get(), LevelText(power, bike));
  EarlierUi::SetText(txtCurBrakelv.Get(), LevelText(brake, bike));
  EarlierUi::SetText(txtCurHandlinglv.Get(), LevelText(handling, bike));
  EarlierUi::SetText(txtCurMaxSpeedlv.Get(), LevelText(speed, bike));
  // Each price is worked out from the same level that is shown beside it, so the two agree even
  // when the saved level differs from the bike's own.
  EarlierUi::SetText(txtPricePower.Get(), std::to_string(UpgradeBikeManager::CurUpgradePrice(bike, power)));
  EarlierUi::SetText(txtPriceBrake.Get(), std::to_string(UpgradeBikeManager::CurUpgradePrice(bike, brake)));
  EarlierUi::SetText(txtPriceHandling.Get(), std::to_string(UpgradeBikeManager::CurUpgradePrice(bike, handling)));
  EarlierUi::SetText(txtPriceMaxSpeed.Get(), std::to_string(UpgradeBikeManager::CurUpgradePrice(bike, speed)));
}

}  // namespace Orvane
