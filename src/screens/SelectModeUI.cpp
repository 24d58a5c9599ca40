/*
 * Fills the mode cards from the layout, hands them the current mode on each show, and turns a
 * chosen mode into player data plus the next popup. BindParts builds itemSelectModes, and the
 * later steps loop over that list, skipping null entries. Leaving runs as timed routines: the
 * cards play their exit, the screen fades, and the back button brings up the garage after that.
 * The unlock hint runs alongside and is marked as done in the player data once the player has
 * moved past it.
 */
#include "screens/SelectModeUI.h"

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/ItemSelectMode.h"
#include "screens/ScreenActions.h"
#include "screens/ScreenButtons.h"
#include "screens/SelectCampaignUI.h"
#include "screens/SelectLevelCampaignUI.h"
#include "screens/SelectThemeUI.h"
#include "screens/UIChooseBtn.h"

namespace Orvane {

namespace {

// The time trial's campaign number is the mode's own enum value, so curCampaign holds a MODE_TYPE
// value for that mode.
constexpr int kTimeTrialCampaign = static_cast<int>(CAMPAIGN_MODE_TYPE::TIME_TRIAL);

struct Card {
  const char* name;
  MODE_TYPE mode;
  int unlockLevel;
};
// Each name is the object's name under "Modes/" in the layout, and the order here is the order of
// itemSelectModes.
constexpr Card kCards[] = {{"Career", MODE_TYPE::CAREER, 1},
                           {"TimeTrial", MODE_TYPE::TIME_TRIAL, 5},
                           {"Endless", MODE_TYPE::ENDLESS, 8},
                           {"Relax", MODE_TYPE::RELAX, 3}};

}  // namespace

// Lists the same four modes that OnSelectMode opens a popup for, so a new mode has to be added to
// both switches.
bool SelectModeUI::Leads(int mode) {
  switch (static_cast<MODE_TYPE>(mode)) {
    case MODE_TYPE::CAREER:
    case MODE_TYPE::TIME_TRIAL:
    case MODE_TYPE::ENDLESS:
    case MODE_TYPE::RELAX:
      return true;
    default:
      return false;
  }
}

// A mode whose object was absent from the layout got no card in BindParts, so Leads can be true
// for it while this is false.
bool SelectModeUI::HasCard(int mode) const {
  for (const auto& card : itemSelectModes) {
    if (card && card->mode == mode) return true;
  }
  return false;
}

void SelectModeUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnBack.Get(), this, &SelectModeUI::OnBack);
}

void SelectModeUI::ShowStart() {
  PopupBase::ShowStart();
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 1;  // after the last exit's fade
  ScreenActions::Play(Sound::Mode_Appear);
  // Read before InitData, which passes curretMode to the cards. Without a data manager the last
  // mode shown or chosen stays, 1 at first.
  if (DataManager* manager = data()) curretMode = manager->playerModel().currentMode;
  InitData();
}

// Settling the cards once the screen is up starts their self-highlight.
void SelectModeUI::ShowCompleted() {
  PopupBase::ShowCompleted();
  OnDeSelectAll();
}

void SelectModeUI::InitData() {
  for (const auto& card : itemSelectModes) {
    if (card) card->SetData(curretMode, card->mode == curretMode);
  }
}

// Highlights the hovered mode's card and deselects the others, so two cards don't stay highlighted
// together.
void SelectModeUI::OnHoverMode(int mode) {
  for (const auto& card : itemSelectModes) {
    if (!card) continue;
    if (card->mode == mode) {
      card->OnHover();
    } else {
      card->OnDeSelectMode();
    }
  }
  DataManager* manager = data();
  // Hovering a mode other than the newly unlocked one counts as having seen the hint, which also
  // saves. Hovering the unlocked mode itself leaves the hint up.
  if (manager && mode != static_cast<int>(manager->playerModel().TypeModeUnlock)) HideTutUnlockNewMode(true);
}

// Does nothing at all, not even to curretMode, unless both managers exist.
void SelectModeUI::OnSelectMode(int mode) {
  DataManager* manager = data();
  UIManager* ui = UIManager::Instance();
  if (!manager || !ui) return;
  curretMode = mode;
  PlayerModel& player = manager->playerModel();
  // Set before a popup opens, because SelectThemeUI reads currentMode while showing to decide
  // whether its density slider appears.
  player.currentMode = mode;
  switch (static_cast<MODE_TYPE>(mode)) {
    case MODE_TYPE::ENDLESS:
    case MODE_TYPE::RELAX:
      ui->ShowPopup<SelectThemeUI>();
      break;
    case MODE_TYPE::TIME_TRIAL:
      // Written before the level popup is shown, since that popup lists the levels of the current
      // campaign.
      if (ModeModel* record = manager->CurrentModeModel()) record->curCampaign = kTimeTrialCampaign;
      ui->ShowPopup<SelectLevelCampaignUI>();
      break;
    case MODE_TYPE::CAREER:
      ui->ShowPopup<SelectCampaignUI>();
      break;
    default:
      break;
  }
  // For the newly unlocked mode the hint moves on to the theme screen. Passing false hides it here
  // without marking it done; SelectThemeUI does that once the player picks, races or goes back.
  if (mode == static_cast<int>(player.TypeModeUnlock)) {
    if (SelectThemeUI* theme = ui->GetUI<SelectThemeUI>()) theme->ShowTutUnlock();
    HideTutUnlockNewMode(false);
  } else {
    HideTutUnlockNewMode(true);
  }
}

void SelectModeUI::SetAllButtonsInteractable(bool state) {
  for (const auto& card : itemSelectModes) {
    if (card) card->SetButtonInteractable(state);
  }
}

void SelectModeUI::ExitUI() { StartRoutine(Exit(true)); }

engine::Routine SelectModeUI::Exit(bool leadIn) {
  if (leadIn) co_await engine::WaitForSeconds{kExitLeadIn};
  for (const auto& card : itemSelectModes) {
    if (!card) continue;
    if (card->selected) card->selected->SetActive(false);
    card->ExitSelectMode();
  }
  co_await engine::WaitForSeconds{kExitFade};
  if (animator) animator->Play("FadeOut");
}

void SelectModeUI::OnDeSelectAll() {
  for (const auto& card : itemSelectModes) {
    if (card) card->OnDeSelectMode();
  }
}

void SelectModeUI::OnBack() {
  // The two routines run side by side: the fade starts after 0.15 s and the garage is shown after
  // 0.75 s, which leaves the fade about 0.6 s.
  StartRoutine(Exit(false));
  StartRoutine(GarageLater());
  HideTutUnlockNewMode(true);
}

engine::Routine SelectModeUI::GarageLater() {
  co_await engine::WaitForSeconds{kBackToGarage};
  if (UIManager* ui = UIManager::Instance()) ui->ShowGarage();
}

void SelectModeUI::ShowTutUnlockNewMode() {
  if (TutUnlockTimeTrial) TutUnlockTimeTrial->SetActive(true);
}

// The hint object is hidden in either case; isDone decides whether the player data records it as
// seen and is saved.
void SelectModeUI::HideTutUnlockNewMode(bool isDone) {
  if (TutUnlockTimeTrial) TutUnlockTimeTrial->SetActive(false);
  if (!isDone) return;
  if (DataManager* manager = data()) {
    manager->playerModel().isTutUnlockNewMode = true;
    manager->Save();
  }
}

// Adds components and appends to itemSelectModes without clearing it, so it expects to run once
// per screen. A mode missing from the layout is skipped and the rest still bind.
void SelectModeUI::BindParts(const ScreenParts& parts) {
  animator = GetComponent<engine::Animator>();
  btnBack = parts.Get<engine::Button>("btnBack");
  TutUnlockTimeTrial = parts.Object("TutUnlockTimeTrial");
  for (const Card& entry : kCards) {
    const std::string path = std::string("Modes/") + entry.name;
    engine::GameObject* object = parts.Object(path);
    if (!object) continue;
    auto* card = object->AddComponent<ItemSelectMode>();
    card->mode = static_cast<int>(entry.mode);
    card->unlockLevel = entry.unlockLevel;
    card->screen = this;
    card->btnChoose = object->GetComponent<engine::Button>();
    card->Button = parts.Get<engine::Image>(path + "/Button");
    card->Mask = parts.Get<engine::Image>(path + "/Mask");
    card->Title = parts.Object(path + "/Title");
    card->txtUnlock = parts.Get<engine::Text>(path + "/icLock/txtUnlock");
    card->icLock = parts.Object(path + "/icLock");
    card->selected = parts.Object(path + "/selected");
    card->TransBike1 = parts.Object(path + "/Bike");
    // The moving title is the "Name" child, while Title above is its parent object.
    card->TransTitle = parts.Object(path + "/Title/Name");
    card->OriginPos = parts.Object(path + "/Title/OriginPos");
    if (engine::GameObject* choose = parts.Object(path + "/ChooseBtn")) {
      auto* button = choose->AddComponent<UIChooseBtn>();
      button->btnText = parts.Get<engine::Text>(path + "/ChooseBtn/btnText");
      button->fillMask = parts.Get<engine::Image>(path + "/ChooseBtn/fillMask");
      button->fillBtn = parts.Get<engine::Image>(path + "/ChooseBtn/fillBtn");
      button->Splash = parts.Get<engine::Image>(path + "/ChooseBtn/Splash");
      card->ChooseBtn = button;
    }
    itemSelectModes.emplace_back(card);
  }
}

}  // namespace Orvane
