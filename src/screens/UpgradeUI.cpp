/*
 * Fills the bike upgrade screen and wires its stat rows. BindParts attaches an ItemUpgrade bar and
 * an ItemButtonUpgrade to the rows it finds in the layout; ShowStart then runs InitData, which
 * hands the current bike to all of them and has SetInfo write the class, name, speed and stars.
 * OnBack leads to the menu and OnRace to the mode selection.
 */
#include "screens/UpgradeUI.h"

#include "core/data/BikeModel.h"
#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "ride/progression/UpgradeBikeManager.h"
#include "screens/GarageScreens.h"
#include "screens/ItemButtonUpgrade.h"
#include "screens/ItemUpgrade.h"
#include "screens/Rotation.h"
#include "screens/ScreenActions.h"
#include "screens/ScreenButtons.h"
#include "screens/SelectModeUI.h"

namespace Orvane {

namespace {

// Paired by index with kStatNames, which are also row names in the layout: index 1 is Handling,
// read from "Stats/Handling". Both arrays must keep the same order and length.
constexpr UPGRADE_TYPE kStats[] = {UPGRADE_TYPE::Power, UPGRADE_TYPE::Handling, UPGRADE_TYPE::Brake};
constexpr const char* kStatNames[] = {"Power", "Handling", "Brake"};

}  // namespace

void UpgradeUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnBack.Get(), this, &UpgradeUI::OnBack);
  ScreenButtons::OnClick(btnRace.Get(), this, &UpgradeUI::OnRace);
}

void UpgradeUI::ShowStart() {
  PopupBase::ShowStart();
  InitData();
}

void UpgradeUI::InitData() {
  DataManager* manager = data();
  const BikeModel* bike = manager ? manager->CurrentBike() : nullptr;
  // SetInfo relies on this check, as it uses the manager and the bike without testing them again.
  if (!bike) return;
  SetInfo();
  for (const auto& bar : listUpgrades) {
    if (bar) bar->SetData(*bike);
  }
  for (const auto& button : listButtonUpgrades) {
    if (button) button->SetData(*bike);
  }
}

void UpgradeUI::SetInfo() {
  const BikeModel* bike = data()->CurrentBike();
  if (classBike) classBike->text = std::string(EnumName(bike->Class));
  if (nameBike) nameBike->text = bike->Name;
  if (speedBike) speedBike->text = std::to_string(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::MaxSpeed));
  GarageScreens::ShowStars(listStar, bike->Star, colorStar);
}

void UpgradeUI::OnBack() {
  // Runs as Hide's callback. The camera is moved last, so its Bike view is set after whatever
  // BackToMenu does.
  Hide([] {
    GarageScreens::BackToMenu();
    if (Rotation* camera = Rotation::Instance()) camera->ChangCamCus(static_cast<int>(CUSTOM_STATE::Bike));
  });
}

void UpgradeUI::OnRace() {
  ScreenActions::Gate("Play_Upgrade", [] {
    if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<SelectModeUI>();
  });
}

void UpgradeUI::BindParts(const ScreenParts& parts) {
  classBike = parts.Get<engine::Text>("Info/classBike");
  nameBike = parts.Get<engine::Text>("Info/nameBike");
  speedBike = parts.Get<engine::Text>("Info/Speed/speedBike");
  if (engine::GameObject* stars = parts.Object("Info/Stars")) {
    // Keeps the layout's order, with an entry for each child even if it has no Image.
    for (const auto& star : stars->children()) listStar.emplace_back(star->GetComponent<engine::Image>());
  }
  // The lists are appended to and not cleared, so BindParts has to run just once per screen. The
  // bar and the buy button are looked up separately, for Power at "Stats/Power" and
  // "Stats/Power/Upgrade", and a missing one is skipped.
  for (size_t i = 0; i < std::size(kStats); ++i) {
    const std::string row = std::string("Stats/") + kStatNames[i];
    if (engine::GameObject* object = parts.Object(row)) {
      auto* bar = object->AddComponent<ItemUpgrade>();
      bar->type = kStats[i];
      bar->txtValue = parts.Get<engine::Text>(row + "/txtValue");
      bar->barFillMax = parts.Get<engine::Image>(row + "/Bar/barFillMax");
      bar->barFillCurrent = parts.Get<engine::Image>(row + "/Bar/barFillCurrent");
      listUpgrades.emplace_back(bar);
    }
    const std::string buy = row + "/Upgrade";
    if (engine::GameObject* object = parts.Object(buy)) {
      auto* button = object->AddComponent<ItemButtonUpgrade>();
      button->type = kStats[i];
      button->txtPrice = parts.Get<engine::Text>(buy + "/btnBuy/txtPrice");
      button->barFillCurrent = parts.Get<engine::Image>(buy + "/Steps/barFillCurrent");
      button->btnBuy = parts.Get<engine::Button>(buy + "/btnBuy");
      listButtonUpgrades.emplace_back(button);
    }
  }
  btnBack = parts.Get<engine::Button>("btnBack");
  btnRace = parts.Get<engine::Button>("btnRace");
}

}  // namespace Orvane
