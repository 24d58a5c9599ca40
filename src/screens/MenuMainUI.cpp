/*
 * Runs the main menu around a bike carousel. ShowStart and a purchase both go through InitBike,
 * which loads the bike, fills the cards and refreshes the info and buttons; the arrows select a
 * neighbouring card and glide to it. Two ids are kept: m_currentBike is the one OnBuy buys, while
 * idBikeCurrent is the one the arrows and the upgrade hint start from. Glides, the daily check and
 * the race fade are all routines of this screen, and StartGlide stops every one of them before it
 * starts its own, so the order in which they are started matters.
 */
#include "screens/MenuMainUI.h"

#include <algorithm>

#include "core/ui/Helpers.h"
#include "core/data/BikeModel.h"
#include "core/data/DataManager.h"
#include "core/ui/NumberHelper.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/GarageManager.h"
#include "ride/progression/UpgradeBikeManager.h"
#include "screens/BikeItem.h"
#include "screens/DailyRewardsUI.h"
#include "screens/GarageScreens.h"
#include "screens/GarageUI.h"
#include "screens/RateUI.h"
#include "screens/Rotation.h"
#include "screens/ScreenActions.h"
#include "screens/ScreenButtons.h"
#include "screens/SelectModeUI.h"
#include "screens/SpinUI.h"
#include "screens/UnlockBikeUI.h"
#include "screens/UpgradeUI.h"

namespace Orvane {

void MenuMainUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnSpin.Get(), this, &MenuMainUI::OnSpin);
  ScreenButtons::OnClick(btnRace.Get(), this, &MenuMainUI::OnRace);
  ScreenButtons::OnClick(btnBuy.Get(), this, &MenuMainUI::OnBuy);
  ScreenButtons::OnClick(btnUpgrade.Get(), this, &MenuMainUI::OnUpgrade);
  ScreenButtons::OnClick(btnDaily.Get(), this, &MenuMainUI::OnDaily);
  ScreenButtons::OnClick(btnShop.Get(), this, &MenuMainUI::OnShop);
  ScreenButtons::OnClick(btnNext.Get(), this, &MenuMainUI::NextBike);
  ScreenButtons::OnClick(btnBack.Get(), this, &MenuMainUI::BackBike);
  if (btnCustomize) ScreenButtons::OnClick(btnCustomize->GetComponent<engine::Button>(), this, &MenuMainUI::OnCustomize);
}

// The developer panel's "unlock all" is not part of this build.
void MenuMainUI::OnEnable() {
  PopupBase::OnEnable();
  Helpers::SetActive(btnUnlock, false);
}

void MenuMainUI::ShowStart() {
  PopupBase::ShowStart();
  // Restores opacity and input, whatever state the previous showing left the group in.
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    group->alpha = 1;
    group->interactable = true;
    group->blocksRaycasts = true;
  }
  Rotation::FlyHome();
  if (DataManager* manager = data()) InitBike(manager->playerModel().currentBike);
  // Has to follow InitBike: the glide started there stops all routines of this screen and would
  // cancel the daily check before its delay ran out.
  StartRoutine(DailyCheck());
}

void MenuMainUI::ShowCompleted() {
  PopupBase::ShowCompleted();
  DataManager* manager = data();
  if (!manager) return;
  PlayerModel& player = manager->playerModel();
  // Before visit kSpinVisit the spin and customize buttons are hidden, on that visit the wheel
  // opens by itself, and on later visits both buttons are shown. The counter goes up after the
  // comparison, so the wheel opens by itself on one visit only.
  if (player.countBackHome == kSpinVisit) {
    Helpers::SetActive(btnSpin, true);
    OnSpin();
  } else {
    const bool shown = player.countBackHome > kSpinVisit;
    Helpers::SetActive(btnSpin, shown);
    Helpers::SetActive(btnCustomize, shown);
  }
  player.countBackHome += 1;
  manager->Save();
}

engine::Routine MenuMainUI::DailyCheck() {
  co_await engine::WaitForSeconds{kDailyCheckDelay};
  // Looked up after the wait, so no manager pointer is carried across the delay.
  DataManager* manager = data();
  UIManager* ui = UIManager::Instance();
  if (!manager || !ui) co_return;
  // Only while a claim is possible: past the calendar's last day it stays shut and the rating offer can come.
  if (DailyRewardsUI::ClaimPossible(*manager)) {
    ui->ShowPopup<DailyRewardsUI>(false);
  } else if (!manager->playerModel().showRate) {
    ui->ShowPopup<RateUI>(false);
  }
}

void MenuMainUI::InitBike(int bike) {
  // On the first showing listBike is still empty, because FillCarousel runs further down, so no
  // glide starts.
  auto entry = std::ranges::find_if(listBike, [bike](const auto& item) { return item && item->BikeId() == bike; });
  if (entry != listBike.end()) StartGlide(static_cast<size_t>(entry - listBike.begin()));
  m_currentBike = bike;
  if (GarageManager* garage = GarageManager::Instance()) garage->LoadBike(bike);
  FillCarousel();
  SetInfoBike(bike);
  SetActiveButton(bike);
}

void MenuMainUI::FillCarousel() {
  DataManager* manager = data();
  std::vector<BikeModel>* bikes = manager ? manager->GetBikeList() : nullptr;
  if (!bikes || !ItemHolder) return;
  const int current = manager->playerModel().currentBike;
  // Existing cards are refilled by position, card i taking bike i until the shorter list ends.
  // Only an empty holder gets new cards, so repeated calls do not duplicate them.
  if (ItemHolder->childCount() > 0) {
    for (size_t i = 0; i < ItemHolder->childCount() && i < bikes->size(); ++i) {
      if (auto* item = ItemHolder->GetChild(i)->GetComponent<BikeItem>()) item->SetData((*bikes)[i], current);
    }
    return;
  }
  if (!ItemPrefab) return;
  for (const BikeModel& bike : *bikes) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*ItemPrefab, ItemHolder.Get());
    copy->SetName("Bike" + std::to_string(bike.ID));
    copy->SetActive(true);
    auto* item = copy->AddComponent<BikeItem>();
    // The parts of the fresh copy are bound before SetData has to write to them.
    item->BindParts();
    item->SetData(bike, current);
    listBike.emplace_back(item);
  }
}

void MenuMainUI::SetInfoBike(int bikeID) {
  // Stored before the lookup, so the arrows step from this id even when no bike is found for it.
  idBikeCurrent = bikeID;
  DataManager* manager = data();
  const BikeModel* bike = manager ? manager->GetBike(bikeID, 0) : nullptr;
  if (!bike) return;
  Helpers::SetText(classBike, std::string(EnumName(bike->Class)));
  Helpers::SetText(nameBike, bike->Name);
  Helpers::SetText(speedBike, std::to_string(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::MaxSpeed)));
  Helpers::SetText(power, std::to_string(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::Power)));
  Helpers::SetText(handling, std::to_string(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::Handling)));
  Helpers::SetText(brake, std::to_string(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::Brake)));
  GarageScreens::ShowStars(listStar, bike->Star, colorStar);
}

void MenuMainUI::SetActiveButton(int bikeID) {
  DataManager* manager = data();
  const BikeModel* bike = manager ? manager->GetBike(bikeID, 0) : nullptr;
  if (!bike) return;
  Helpers::SetActive(btnBuy, !bike->Unlock);
  Helpers::SetActive(btnRace, bike->Unlock);
  Helpers::SetActive(GroupbtnCustomize, bike->Unlock);
  // An owned bike needs neither price nor level badge, so the rest is skipped.
  if (bike->Unlock) {
    Helpers::SetActive(levelRequire, false);
    return;
  }
  Helpers::SetText(price, NumberHelper::ConvertToString(bike->Price));
  // For any other unlock type both currency icons keep their last state.
  if (bike->UnlockType == CURRENCY_TYPE::GOLD || bike->UnlockType == CURRENCY_TYPE::CASH) {
    Helpers::SetActive(icGem, bike->UnlockType == CURRENCY_TYPE::GOLD);
    Helpers::SetActive(icGold, bike->UnlockType == CURRENCY_TYPE::CASH);
  }
  const int required = bike->UserLevelRequire;
  // With a required level of 5, the badge shows at player level 4 and is gone at level 5; a
  // requirement of 0 never shows it.
  const bool badge = required > 0 && manager->playerModel().playerExpLv < required;
  Helpers::SetActive(levelRequire, badge);
  if (badge) Helpers::SetText(txtLevelRequire, "Require Level " + std::to_string(required));
}

void MenuMainUI::OnBuy() {
  DataManager* manager = data();
  const BikeModel* bike = manager ? manager->GetBike(m_currentBike, 0) : nullptr;
  if (!bike) return;
  PlayerModel& player = manager->playerModel();
  // All checks come before the first change, so a refused purchase leaves balance and bike as they
  // were. A balance equal to the price is enough: 300 gems buy a bike for 300 and leave 0.
  if (player.playerExpLv < bike->UserLevelRequire) {
    ScreenActions::Notify("YOU NEED TO REACH LEVEL " + std::to_string(bike->UserLevelRequire) + " TO BUY THIS BIKE");
    return;
  }
  const CURRENCY_TYPE currency = bike->UnlockType;
  if (currency == CURRENCY_TYPE::GOLD) {
    if (player.currentGold < bike->Price) {
      ScreenActions::Notify("NOT ENOUGH GEMS TO BUY THE BIKE");
      return;
    }
    player.currentGold -= bike->Price;
  } else if (currency == CURRENCY_TYPE::CASH) {
    if (player.currentCash < bike->Price) {
      ScreenActions::Notify("NOT ENOUGH GOLD TO BUY THE BIKE");
      return;
    }
    player.currentCash -= bike->Price;
  } else {
    return;  // only coins and gems buy a bike here
  }
  manager->UnlockBike(m_currentBike);
  player.currentBike = m_currentBike;
  manager->Save();
  // Runs after the unlock, so the buttons are rebuilt from the new state and Race takes the place
  // of Buy.
  InitBike(m_currentBike);
  // The amount is 0 because the price was already taken from the balance above; passing it here
  // would charge twice.
  if (CurrencyManager* currencies = CurrencyManager::Instance()) currencies->ChangeCur(currency, 0, false);
  ScreenActions::Play(Sound::Buy_Success);
  if (const BikeModel* bought = manager->GetBike(m_currentBike, 0)) UnlockBikeUI::Announce(*bought);
}

void MenuMainUI::NextBike() { StepTo(1); }

void MenuMainUI::BackBike() { StepTo(-1); }

void MenuMainUI::StepTo(int offset) {
  hideTutUpgrade();
  // Steps by id, not by list position: from bike 4 the next arrow looks for id 5. If no card has
  // that id, as at the ends of the list, the carousel stays put; it does not wrap around.
  const int wanted = idBikeCurrent + offset;
  auto entry = std::ranges::find_if(listBike, [wanted](const auto& item) { return item && item->BikeId() == wanted; });
  if (entry == listBike.end()) return;
  (*entry)->OnSelected();
  StartGlide(static_cast<size_t>(entry - listBike.begin()));
}

float MenuMainUI::GlideTarget(size_t index) const {
  if (!content || index >= listBike.size() || !listBike[index]) return 0;
  engine::RectTransform* viewport =
      scrollRectBike && scrollRectBike->viewport ? scrollRectBike->viewport.Get()
                                                 : (scrollRectBike ? scrollRectBike->GetComponent<engine::RectTransform>()
                                                                   : nullptr);
  auto* entry = listBike[index]->GetComponent<engine::RectTransform>();
  // If the card cannot be measured, the current position becomes the target, so the glide does not
  // move anything.
  if (!viewport || !entry) return content->anchoredPosition().x;
  const float scale = content->transform().lossyScale().x;
  const float shift = (viewport->worldCenter().x - entry->worldCenter().x) / (scale != 0 ? scale : 1);
  // Content 2000 wide in a viewport of 800 may move between -1200 and 0, so no gap opens at either
  // end. Content narrower than the viewport gives a positive limit, which the min below turns into
  // 0; that pins the content and keeps the clamp bounds in order.
  const float limit = -(content->size().x - viewport->size().x);
  return std::clamp(content->anchoredPosition().x + shift, std::min(limit, 0.0f), 0.0f);
}

void MenuMainUI::StartGlide(size_t index) {
  // Ends the previous glide, so two of them do not pull the content towards different cards. Other
  // routines of this screen end as well, so one that has to survive must be started afterwards.
  StopAllRoutines();
  StartRoutine(Glide(GlideTarget(index)));
}

engine::Routine MenuMainUI::Glide(float targetX) {
  if (!content) co_return;
  const engine::Vec2 target{targetX, content->anchoredPosition().y};
  while (content && (content->anchoredPosition() - target).Length() > 0.1f) {
    // Each frame covers a share of the remaining distance: with smoothTime 0.2 and a frame of 0.02
    // s, 100 units shrink to 90, then 81. The upper bound of 1 makes a long frame land on the
    // target instead of passing it.
    const float t = std::clamp(engine::Time::deltaTime() / smoothTime, 0.0f, 1.0f);
    content->SetAnchoredPosition(content->anchoredPosition() + (target - content->anchoredPosition()) * t);
    co_await engine::NextFrame{};
  }
  // The content may have gone during the wait, hence the new check. The easing only comes near the
  // target, so the last 0.1 unit or less is set directly.
  if (content) content->SetAnchoredPosition(target);
}

void MenuMainUI::OnRace() {
  engine::Ref<MenuMainUI> self(this);
  // The gate decides when the callback runs, so it holds a Ref and checks it instead of relying on
  // this.
  ScreenActions::Gate("Play_MainMenu", [self] {
    if (!self) return;
    self->hideTutUpgrade();
    if (self->animator) self->animator->Play("FadeOut");
    self->StartRoutine(self->RaceAfterFade());
  });
}

engine::Routine MenuMainUI::RaceAfterFade() {
  // The mode screen opens after a fixed wait, not on a signal from the animator, so a change to
  // the length of FadeOut calls for a matching kRaceFadeSeconds.
  co_await engine::WaitForSecondsRealtime{kRaceFadeSeconds};
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<SelectModeUI>();
}

void MenuMainUI::OnCustomize() {
  hideTutUpgrade();
  // Customize and Upgrade hide the menu before opening their screens; Spin, Daily and Shop open
  // theirs without hiding it.
  Hide();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->ShowPopup<GarageUI>([](GarageUI* garage) { garage->FadeIn(); }, false);
  Rotation::BlockDrag(true);
  if (GarageUI* garage = ui->GetUI<GarageUI>()) garage->isColorTap = true;
}

void MenuMainUI::OnUpgrade() {
  hideTutUpgrade();
  Hide();
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UpgradeUI>(false);
  if (Rotation* camera = Rotation::Instance()) camera->ChangCamCus(static_cast<int>(CUSTOM_STATE::Upgrade));
}

void MenuMainUI::OnSpin() {
  hideTutUpgrade();
  Rotation::BlockDrag(true);
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<SpinUI>(false);
}

void MenuMainUI::OnDaily() {
  hideTutUpgrade();
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<DailyRewardsUI>(false);
}

void MenuMainUI::OnShop() {
  hideTutUpgrade();
  if (UIManager* ui = UIManager::Instance()) ui->ShowShop(3);
}

void MenuMainUI::hideTutUpgrade() {
  DataManager* manager = data();
  // Hides the hint only once isTutUpgrade is set, which CheckTutUpgrade does when it shows it.
  if (tutUpgarde && manager && manager->playerModel().isTutUpgrade) tutUpgarde->SetActive(false);
}

void MenuMainUI::CheckTutUpgrade() {
  DataManager* manager = data();
  const BikeModel* bike = manager ? manager->GetBike(idBikeCurrent, 0) : nullptr;
  if (!bike) return;
  PlayerModel& player = manager->playerModel();
  // The hint needs enough cash for the bike's PriceUpBase and appears once per player: the flag is
  // saved straight away, so later calls stop here.
  if (player.currentCash < bike->PriceUpBase || player.isTutUpgrade) return;
  if (tutUpgarde) tutUpgarde->SetActive(true);
  player.isTutUpgrade = true;
  manager->Save();
}

void MenuMainUI::BindParts(const ScreenParts& parts) {
  animator = GetComponent<engine::Animator>();
  scrollRectBike = parts.Get<engine::ScrollRect>("Carousel");
  ItemHolder = parts.Object("Carousel/Viewport/Content");
  // The holder of the cards is also the object the glide moves, so without it there is neither a
  // carousel nor a glide.
  if (ItemHolder) content = ItemHolder->GetComponent<engine::RectTransform>();
  ItemPrefab = parts.Object("ItemPrefab");
  classBike = parts.Get<engine::Text>("Info/classBike");
  nameBike = parts.Get<engine::Text>("Info/nameBike");
  speedBike = parts.Get<engine::Text>("Info/Stats/Speed/speedBike");
  power = parts.Get<engine::Text>("Info/Stats/Power/power");
  handling = parts.Get<engine::Text>("Info/Stats/Handling/handling");
  brake = parts.Get<engine::Text>("Info/Stats/Brake/brake");
  if (engine::GameObject* stars = parts.Object("Info/Stars")) {
    // Stars are appended in child order, so binding the same screen twice would list each of them
    // twice.
    for (const auto& star : stars->children()) listStar.emplace_back(star->GetComponent<engine::Image>());
  }
  btnRace = parts.Get<engine::Button>("btnRace");
  btnBuy = parts.Get<engine::Button>("btnBuy");
  btnSpin = parts.Get<engine::Button>("btnSpin");
  btnUpgrade = parts.Get<engine::Button>("GroupbtnCustomize/btnUpgrade");
  btnDaily = parts.Get<engine::Button>("btnDaily");
  btnShop = parts.Get<engine::Button>("btnShop");
  btnNext = parts.Get<engine::Button>("btnNext");
  btnBack = parts.Get<engine::Button>("btnBack");
  GroupbtnCustomize = parts.Object("GroupbtnCustomize");
  // Bound as an object because ShowCompleted switches it on and off; SetupButtons fetches the
  // Button from it.
  btnCustomize = parts.Object("GroupbtnCustomize/btnCustomize");
  price = parts.Get<engine::Text>("btnBuy/price");
  icGold = parts.Object("btnBuy/icGold");
  icGem = parts.Object("btnBuy/icGem");
  levelRequire = parts.Object("levelRequire");
  txtLevelRequire = parts.Get<engine::Text>("levelRequire/txtLevelRequire");
  btnUnlock = parts.Object("btnUnlock");
  tutUpgarde = parts.Object("GroupbtnCustomize/btnUpgrade/tutUpgarde");
}

}  // namespace Orvane
