/*
 * Lets the player choose a road, a direction and, for relax, a traffic density, and starts the
 * ride from them. Choices are plain indices: items carry the index of their name in the tables
 * below, the handlers copy it to the current mode's record and to this screen, and OnRace turns it
 * into map, time and direction. InitData redraws everything from that state after each pick.
 * HideTutUnlock doubles as the save step, so the handlers call it even when no hint is showing.
 */
#include "screens/SelectThemeUI.h"

#include <cmath>

#include "core/data/DataManager.h"
#include "core/nav/Navigation.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "screens/ItemSelectTheme.h"
#include "screens/ItemSelectWay.h"
#include "screens/ScreenActions.h"
#include "screens/ScreenButtons.h"
#include "screens/SelectModeUI.h"

namespace Orvane {

namespace {

// The position is the theme number kept in the mode record. TimeIdOf and the map number in OnRace
// depend on it, so reordering would change what stored choices mean.
constexpr const char* kThemes[] = {"Highway", "Desert", "City", "Winter"};
// OneWay has to stay at index 0, which OnRace tests for.
constexpr const char* kWays[] = {"OneWay", "TwoWay"};

// Looked up at each use rather than kept, so a change of mode between two shows is picked up. Null
// when there is no data manager.
ModeModel* CurrentMode() {
  DataManager* manager = DataManager::Instance();
  return manager ? manager->CurrentModeModel() : nullptr;
}

}  // namespace

std::string SelectThemeUI::DensityText(float density) {
  // Under the default rounding mode 42.5 gives "42%" and 43.5 gives "44%".
  return std::to_string(static_cast<long long>(std::nearbyint(density))) + "%";
}

int SelectThemeUI::TimeIdOf(int theme) {
  switch (theme) {
    case 0:
    case 3:
      return 1;
    case 1:
      return 2;
    case 2:
      return 3;
    default:
      return 0;
  }
}

void SelectThemeUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnBack.Get(), this, &SelectThemeUI::OnBack);
  ScreenButtons::OnClick(btnRace.Get(), this, &SelectThemeUI::OnRace);
  if (trafficDensity) {
    // The handlers test this reference before using the screen, so a slider event that comes after
    // it is gone does nothing.
    engine::Ref<SelectThemeUI> self(this);
    trafficDensity->onValueChanged.Subscribe([self](float) {
      if (self) self->ChangeTrafficDensity();
    });
    // Saved once the finger lifts, not at every step of a drag.
    trafficDensity->onRelease.Subscribe([self](float) {
      // HideTutUnlock does the saving. The active test keeps a release from counting while the
      // slider's wrapper is hidden, as it is outside relax.
      if (self && self->wrapSilder && self->wrapSilder->activeInHierarchy()) self->HideTutUnlock();
    });
  }
}

void SelectThemeUI::ShowStart() {
  PopupBase::ShowStart();
  // With no record the screen keeps its previous choice, 0 and 0 at first.
  if (const ModeModel* mode = CurrentMode()) {
    curretTheme = mode->curTheme;
    curretWay = mode->curWay;
  }
  InitData();
}

void SelectThemeUI::InitData() {
  for (const auto& item : itemSelectThemes) {
    if (item) item->SetData(curretTheme);
  }
  for (const auto& item : itemSelectWays) {
    if (item) item->SetData(curretWay);
  }
  DataManager* manager = data();
  const bool relax = manager && manager->playerModel().currentMode == static_cast<int>(MODE_TYPE::RELAX);
  if (wrapSilder) wrapSilder->SetActive(relax);
  if (const ModeModel* mode = CurrentMode()) {
    // Set without notifying: a change event would run ChangeTrafficDensity and write to the record
    // while merely showing it.
    if (trafficDensity) trafficDensity->SetValueWithoutNotify(mode->trafficDensity);
    if (txtTrafficDensity) txtTrafficDensity->text = DensityText(mode->trafficDensity);
  }
}

void SelectThemeUI::OnSelectTheme(int theme) {
  // Without a record the choice lives in curretTheme alone, which is all OnRace needs.
  if (ModeModel* mode = CurrentMode()) mode->curTheme = theme;
  curretTheme = theme;
  InitData();
  HideTutUnlock();
}

void SelectThemeUI::OnSelectWay(int way) {
  if (ModeModel* mode = CurrentMode()) mode->curWay = way;
  curretWay = way;
  InitData();
  HideTutUnlock();
}

void SelectThemeUI::ChangeTrafficDensity() {
  ModeModel* mode = CurrentMode();
  if (!mode || !trafficDensity) return;
  // Changes the record in memory at each step of a drag; the release handler saves it.
  mode->trafficDensity = trafficDensity->value();
  if (txtTrafficDensity) txtTrafficDensity->text = DensityText(mode->trafficDensity);
}

void SelectThemeUI::ShowTutUnlock() {
  if (tutUnlockNewMode) tutUnlockNewMode->SetActive(true);
}

// Marks the hint as seen and saves whether or not the hint object exists or was visible.
void SelectThemeUI::HideTutUnlock() {
  if (tutUnlockNewMode) tutUnlockNewMode->SetActive(false);
  if (DataManager* manager = data()) {
    manager->playerModel().isTutUnlockNewMode = true;
    manager->Save();
  }
}

void SelectThemeUI::OnBack() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<SelectModeUI>();
  HideTutUnlock();
}

// The ride's values are worked out first and captured by value, so the gated callback doesn't
// depend on this screen still existing. Winter with two-way traffic (theme 3, way 1) gives map 4,
// time 1 and oneWay false.
void SelectThemeUI::OnRace() {
  HideTutUnlock();
  const bool oneWay = curretWay == 0;
  const int timeId = TimeIdOf(curretTheme);
  const int mapId = curretTheme + 1;
  if (DataManager* manager = data()) manager->Save();
  ScreenActions::Gate("Start_Level", [mapId, timeId, oneWay] {
    if (Navigation* route = Navigation::Current()) route->StartEndless(mapId, timeId, oneWay);
  });
}

void SelectThemeUI::BindParts(const ScreenParts& parts) {
  for (size_t i = 0; i < std::size(kThemes); ++i) {
    const std::string path = std::string("Themes/") + kThemes[i];
    engine::GameObject* object = parts.Object(path);
    if (!object) continue;
    auto* item = object->AddComponent<ItemSelectTheme>();
    // The number comes from the name table, not from the place in itemSelectThemes. If Desert were
    // absent from the layout, City would still be theme 2.
    item->theme = static_cast<int>(i);
    item->selected = parts.Object(path + "/selected");
    item->screen = this;
    itemSelectThemes.emplace_back(item);
  }
  for (size_t i = 0; i < std::size(kWays); ++i) {
    const std::string path = std::string("Ways/") + kWays[i];
    engine::GameObject* object = parts.Object(path);
    if (!object) continue;
    auto* item = object->AddComponent<ItemSelectWay>();
    item->way = static_cast<int>(i);
    item->selected = parts.Get<engine::Image>(path + "/selected");
    item->screen = this;
    itemSelectWays.emplace_back(item);
  }
  wrapSilder = parts.Object("wrapSilder");
  trafficDensity = parts.Get<engine::Slider>("wrapSilder/trafficDensity");
  txtTrafficDensity = parts.Get<engine::Text>("wrapSilder/txtTrafficDensity");
  tutUnlockNewMode = parts.Object("tutUnlockNewMode");
  btnBack = parts.Get<engine::Button>("btnBack");
  btnRace = parts.Get<engine::Button>("btnRace");
}

}  // namespace Orvane
