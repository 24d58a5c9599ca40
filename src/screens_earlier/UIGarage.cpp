/*
 * Switches the garage between its home and customise panels and keeps lists, buttons, camera and
 * top bar in step. BindParts builds the lists and helpers, and ShowStart fills them and selects
 * the player's current bike. ChangeUIGara picks the panel and ChangeUICustom the section within
 * it, so when both change, ChangeUIGara goes first. Sections are addressed by the number of their
 * CUSTOM_STATE, which also gives the position of a list, a button and a panel, so the enum and the
 * layout order must change together. Purchases and money shortage go to garaLogic.
 */
#include "screens_earlier/UIGarage.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/ui/GameStateManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "ride/ParticleManager.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/GarageManager.h"
#include "screens/UITop.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIBikeFactor.h"
#include "screens_earlier/UIBikeList.h"
#include "screens_earlier/UIBikeUpgrade.h"
#include "screens_earlier/UIColorList.h"
#include "screens_earlier/UICustomItem.h"
#include "screens_earlier/UIDailyQuest.h"
#include "screens_earlier/UIDailyReward.h"
#include "screens_earlier/UIDecalList.h"
#include "screens_earlier/UIGarageLogic.h"
#include "screens_earlier/UIGloveList.h"
#include "screens_earlier/UIKeyChainList.h"
#include "screens_earlier/UIPassiveIncome.h"
#include "screens_earlier/UISelectEndless.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

constexpr const char* kNoDecalMessage = "This bike does not use decal !";

int StateNumber(CUSTOM_STATE state) { return static_cast<int>(state); }

// Binds a list's parts: rows go under Scroll/Viewport/Content, made from the inactive ItemPrefab.
template <class List>
List* BindList(engine::GameObject* panel, UIGarage* garage) {
  // A missing panel gives a null entry in customLists instead of a shorter vector, so the other
  // lists keep the positions that BikeList and PartList rely on.
  if (!panel) return nullptr;
  List* list = panel->AddComponent<List>();
  list->garage = garage;
  list->ItemHolder = panel->FindChild("Scroll/Viewport/Content");
  if (engine::GameObject* scroll = panel->FindChild("Scroll"))
    list->scrollView = scroll->GetComponent<engine::ScrollRect>();
  if (engine::GameObject* prefab = panel->FindChild("ItemPrefab")) {
    prefab->SetActive(false);
    // The item component is added and bound on the prefab before the list receives it.
    prefab->AddComponent<UICustomItem>()->BindParts();
    list->ItemPrefab = prefab;
  }
  return list;
}

}  // namespace

void UIGarage::BindParts(const ScreenParts& parts) {
  txtCusName = parts.Get<engine::Text>("CustomName/TxtCusName");
  txtPrice = parts.Get<engine::Text>("PriceBadge/TxtPrice");
  txtLevelRequire = parts.Get<engine::Text>("TxtLevelRequire");
  btnFreeCash = parts.Get<engine::Button>("AdsEvent/BtnFreeCash");
  btnRace = parts.Get<engine::Button>("BtnRace");
  btnBuy = parts.Get<engine::Button>("BtnBuy");
  btnBuy2 = parts.Get<engine::Button>("PriceBadge/BtnBuy2");
  btnSpin = parts.Get<engine::Button>("HomeBtns/BtnSpin");
  btnDaily = parts.Get<engine::Button>("HomeBtns/BtnDaily");
  btnQuest = parts.Get<engine::Button>("HomeBtns/BtnQuest");
  btnGarage = parts.Get<engine::Button>("HomeBtns/BtnGarage");
  btnUpgrade = parts.Get<engine::Button>("CustomBar/CustomBtns/BtnUpgrade");
  btnColor = parts.Get<engine::Button>("CustomBar/CustomBtns/BtnColor");
  btnDecor = parts.Get<engine::Button>("CustomBar/CustomBtns/BtnDecor");
  btnGlove = parts.Get<engine::Button>("CustomBar/CustomBtns/BtnGlove");
  btnKeychain = parts.Get<engine::Button>("CustomBar/CustomBtns/BtnKeychain");
  HomeBtns = parts.Object("HomeBtns");
  AdsEvent = parts.Object("AdsEvent");
  BikeInfo = parts.Object("BikeInfo");
  CustomBtns = parts.Object("CustomBar/CustomBtns");
  CustomName = parts.Object("CustomName");
  CustomList = parts.Object("CustomList");
  TTFreeCash = parts.Object("AdsEvent/BtnFreeCash/TTFreeCash");
  TTFreeSpin = parts.Object("HomeBtns/BtnSpin/TTFreeSpin");
  TTDailyReward = parts.Object("HomeBtns/BtnDaily/TTDailyReward");
  TTDailyQuest = parts.Object("HomeBtns/BtnQuest/TTDailyQuest");

  // The order matters: entry 0 is read by BikeList, and the others by PartList from the state
  // number.
  customLists = {BindList<UIBikeList>(parts.Object("CustomList/BikeList"), this),
                 BindList<UIColorList>(parts.Object("CustomList/ColorList"), this),
                 BindList<UIDecalList>(parts.Object("CustomList/DecalList"), this),
                 BindList<UIGloveList>(parts.Object("CustomList/GloveList"), this),
                 BindList<UIKeyChainList>(parts.Object("CustomList/KeychainList"), this)};
  // The stats component comes before the upgrade panel, which receives a reference to it. Without
  // BikeInfo that reference is null.
  if (BikeInfo) {
    bikefactor = BikeInfo->AddComponent<UIBikeFactor>();
    bikefactor->BindParts();
  }
  if (engine::GameObject* upgrades = parts.Object("CustomList/UpgradePanel")) {
    bikeUp = upgrades->AddComponent<UIBikeUpgrade>();
    bikeUp->BindParts();
    bikeUp->bikeFactor = bikefactor;
  }
  garaLogic = gameObject()->AddComponent<UIGarageLogic>();
  garaLogic->uiGara = this;
}

// Covers PopupBase's references and then every Ref this class declares. The braced lists hold
// pointers so that the visitor gets the members themselves and not copies.
void UIGarage::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  for (auto* text : {&txtCusName, &txtPrice, &txtLevelRequire}) visit(*text);
  for (auto* button : {&btnFreeCash, &btnRace, &btnBuy, &btnBuy2, &btnSpin, &btnDaily, &btnQuest, &btnGarage,
                       &btnUpgrade, &btnColor, &btnGlove, &btnDecor, &btnKeychain}) {
    visit(*button);
  }
  for (auto* object : {&HomeBtns, &AdsEvent, &BikeInfo, &CustomBtns, &CustomName, &CustomList, &TTFreeCash, &TTFreeSpin,
                       &TTDailyReward, &TTDailyQuest}) {
    visit(*object);
  }
  visit(customLists);
  visit(garaLogic);
  visit(bikefactor);
  visit(bikeUp);
}

UIBikeList* UIGarage::BikeList() const {
  return customLists.empty() ? nullptr : dynamic_cast<UIBikeList*>(customLists[0].Get());
}

// State number 3 maps to entry 1, the paint list. Numbers below 3 give null, because entry 0 is
// the bike list and is not a part list; numbers past the last entry give null too.
UIPartList* UIGarage::PartList(CUSTOM_STATE state) const {
  const int index = StateNumber(state) - 2;
  if (index < 1 || index >= static_cast<int>(customLists.size())) return nullptr;
  return dynamic_cast<UIPartList*>(customLists[static_cast<size_t>(index)].Get());
}

void UIGarage::ShowStart() {
  PopupBase::ShowStart();
  if (bikeUp) bikeUp->GetReference();
  if (bikefactor) bikefactor->GetMaxFactor();
  ChangeUIGara(GARA_STATE::Home);
  // ChangeUIGara returns early for Home without filling the lists, so that happens here, before a
  // bike is chosen from them.
  SpawnAllLists();
  ChooseCurrentBike();
  if (garaLogic) garaLogic->CheckToolTip();
}

void UIGarage::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnRace.Get(), this, [this] { OnRace(); });
  EarlierUi::OnClick(btnBuy.Get(), this, [this] { OnBuy(); });
  EarlierUi::OnClick(btnBuy2.Get(), this, [this] { OnBuy(); });
  EarlierUi::OnClick(btnDaily.Get(), this, [this] { OnDaily(); });
  EarlierUi::OnClick(btnSpin.Get(), this, [this] { OnSpin(); });
  EarlierUi::OnClick(btnQuest.Get(), this, [this] { OnQuest(); });
  EarlierUi::OnClick(btnFreeCash.Get(), this, [this] { OnFreeCash(); });
  EarlierUi::OnClick(btnGarage.Get(), this, [this] { OnOpenGarage(); });
  EarlierUi::OnClick(btnUpgrade.Get(), this, [this] { ChangeUICustom(CUSTOM_STATE::Upgrade); });
  EarlierUi::OnClick(btnColor.Get(), this, [this] { ChangeUICustom(CUSTOM_STATE::Color); });
  EarlierUi::OnClick(btnDecor.Get(), this, [this] { ChangeUICustom(CUSTOM_STATE::Decal); });
  EarlierUi::OnClick(btnGlove.Get(), this, [this] { ChangeUICustom(CUSTOM_STATE::Glove); });
  EarlierUi::OnClick(btnKeychain.Get(), this, [this] { ChangeUICustom(CUSTOM_STATE::Keychain); });
}

void UIGarage::SpawnAllLists() {
  for (const auto& list : customLists) {
    if (list) list->SpawnItem();
  }
}

void UIGarage::ChooseCurrentBike() {
  UIBikeList* bikes = BikeList();
  if (bikes && _player) bikes->OnChooseItem(_player->currentBike);
}

// The panel is switched first because it sets BikeInfo and CustomName for the whole panel, and
// ChangeUICustom then sets them again for the section. In the reverse order the section's choice
// would be overwritten.
void UIGarage::OnOpenGarage() {
  ChangeUIGara(GARA_STATE::Custom);
  ChangeUICustom(CUSTOM_STATE::Bike);
}

void UIGarage::OnBack() {
  if (!gameObject()->activeInHierarchy()) return;
  if (curCus == CUSTOM_STATE::Bike) {
    // Selecting the player's own bike comes first: ChangeUICustom refuses to leave the Bike
    // section while a locked bike is chosen, which would leave the section unchanged under the
    // home panel.
    ChooseCurrentBike();
    ChangeUIGara(GARA_STATE::Home);
    ChangeUICustom(CUSTOM_STATE::None);
    return;
  }
  // From any other section, back leads to the bike list. The stand is then reset to the current
  // bike, and the race button replaces the buy buttons.
  ChangeUICustom(CUSTOM_STATE::Bike);
  DataManager* data = DataManager::Instance();
  BikeModel* current = data ? data->CurrentBike() : nullptr;
  GarageManager* stand = GarageManager::Instance();
  if (current && stand) stand->ResetToCurState(*current);
  OnUpdateRaceBuyBtn(true);
}

// Home and customise parts are exact opposites here. Only the customise branch refills the lists
// and selects the current bike again.
void UIGarage::ChangeUIGara(GARA_STATE state) {
  garaState = state;
  const bool home = state == GARA_STATE::Home;
  for (const auto& part : {HomeBtns, AdsEvent, BikeInfo}) EarlierUi::SetActive(part.Get(), home);
  for (const auto& part : {CustomBtns, CustomName, CustomList}) EarlierUi::SetActive(part.Get(), !home);
  ShowTopBarBack(!home);
  if (home) return;
  SpawnAllLists();
  ChooseCurrentBike();
}

void UIGarage::OnDisable() {
  PopupBase::OnDisable();
  // The top bar stays up for the next screen, which has no use for the garage's back step.
  ShowTopBarBack(false);
}

void UIGarage::ShowTopBarBack(bool show) {
  UIManager* ui = UIManager::Instance();
  if (UITop* top = ui ? ui->GetUI<UITop>() : nullptr) top->ShowBtnBack(show);
}

void UIGarage::ChangeUICustom(CUSTOM_STATE state) {
  DataManager* data = DataManager::Instance();
  // The Bike section can be left only with an unlocked bike chosen. If the bike list is missing or
  // the chosen ID is not in it, chosen stays null and the change is refused as well.
  if (curCus == CUSTOM_STATE::Bike && data) {
    const BikeModel* chosen = nullptr;
    if (std::vector<BikeModel>* bikes = data->GetBikeList(); bikes && BikeList()) {
      auto found = std::ranges::find(*bikes, BikeList()->chooseId, &BikeModel::ID);
      if (found != bikes->end()) chosen = &*found;
    }
    if (!chosen || !chosen->Unlock) return;
  }
  UIPartList* list = PartList(state);
  if (list) list->SpawnItem();
  BikeModel* current = data ? data->CurrentBike() : nullptr;
  // A refusal here returns before curCus, the camera and the panels are touched, so the previous
  // section stays on show. The decal list has already been refilled by then.
  if (state == CUSTOM_STATE::Decal && current && current->isNotUseDecal) {
    EarlierUi::Toast(kNoDecalMessage);
    return;
  }
  if (list && current) {
    // Opens the list on the part now in use. Gloves are read from the player, while paint, decal
    // and key chain belong to the current bike.
    switch (state) {
      case CUSTOM_STATE::Color:
        list->OnChooseItem(current->CurrentColor);
        break;
      case CUSTOM_STATE::Decal:
        list->OnChooseItem(current->CurrentDecal);
        break;
      case CUSTOM_STATE::Glove:
        if (_player) list->OnChooseItem(_player->currentGlove);
        break;
      case CUSTOM_STATE::Keychain:
        list->OnChooseItem(current->CurrentKeyChain);
        break;
      default:
        break;
    }
  }
  curCus = state;
  if (GarageManager* stand = GarageManager::Instance()) stand->ChangeCamGara(StateNumber(state));
  const int number = StateNumber(state);
  // BikeInfo and CustomName never show together: state numbers up to 2 show the bike's stats, and
  // 3 and above show the section's name.
  EarlierUi::SetActive(BikeInfo.Get(), number < 3);
  EarlierUi::SetActive(CustomName.Get(), number > 2);
  EarlierUi::SetText(txtCusName.Get(), std::string(EnumName(state)));
  UIChooseBtnCus(state);
  if (!CustomList) return;
  for (size_t i = 0; i < CustomList->childCount(); ++i) {
    // Child i belongs to state i + 1, so state 3 shows child 2 and hides the rest. State 0 would
    // match no child.
    CustomList->GetChild(i)->SetActive(static_cast<int>(i) + 1 == number);
  }
}

void UIGarage::UIChooseBtnCus(CUSTOM_STATE state) {
  if (!CustomBtns) return;
  // State 2 lights the first button and state 3 the second. Lower numbers give a negative index
  // that matches nothing, so all highlights go off. The comparison is made in int to keep that
  // negative value intact.
  const int lit = StateNumber(state) - 2;
  for (size_t i = 0; i < CustomBtns->childCount(); ++i) {
    engine::GameObject* button = CustomBtns->GetChild(i);
    // A button's first child is its highlight; a button without children is skipped.
    if (button->childCount() > 0) button->GetChild(0)->SetActive(static_cast<int>(i) == lit);
  }
}

void UIGarage::OnUpdateRaceBuyBtn(bool isCanRace) {
  if (btnRace) btnRace->gameObject()->SetActive(isCanRace);
  if (btnBuy) btnBuy->gameObject()->SetActive(!isCanRace);
  if (btnBuy2) btnBuy2->gameObject()->SetActive(!isCanRace);
}

void UIGarage::ShowPrice(bool unlock, int price) {
  if (!txtPrice) return;
  // The text's parent is PriceBadge, which also holds btnBuy2. That button is therefore visible
  // only when this badge is on and OnUpdateRaceBuyBtn has turned the button on too.
  EarlierUi::SetActive(txtPrice->gameObject()->parent(), !unlock);
  txtPrice->text = std::to_string(price);
}

// Blocks buying for a locked bike above the player's level: a bike that needs level 10 is blocked
// at level 7 and free to buy at 10. Outside the Bike section nothing is blocked, so the call turns
// the buy buttons back on there. Without a player the level counts as 0.
void UIGarage::ShowLevelRequire(const BikeModel& bike) {
  const int playerLevel = _player ? _player->playerExpLv : 0;
  const bool blocked = curCus == CUSTOM_STATE::Bike && !bike.Unlock && playerLevel < bike.UserLevelRequire;
  if (txtLevelRequire) {
    txtLevelRequire->gameObject()->SetActive(blocked);
    txtLevelRequire->text = "player level " + std::to_string(bike.UserLevelRequire);
  }
  EarlierUi::SetInteractable(btnBuy.Get(), !blocked);
  EarlierUi::SetInteractable(btnBuy2.Get(), !blocked);
}

void UIGarage::ShowCustom(bool isShow) {
  // The parent is CustomBar, so the whole bar is switched and not just the buttons.
  if (CustomBtns) EarlierUi::SetActive(CustomBtns->parent(), isShow);
}

void UIGarage::OnBuy() {
  if (garaLogic) garaLogic->OnBuy();
}

// Returns the player to the selection that sent them here to change bikes. Career is tested before
// endless, so it wins if both flags are set; with neither, the mode selection opens.
void UIGarage::OnRace() {
  UIManager* ui = UIManager::Required("leaving the earlier garage for a race");
  if (!ui) return;
  GameStateManager* states = GameStateManager::Instance();
  if (states && states->isChangingBikeCareer) {
    ui->ShowSelectCareer();
  } else if (states && states->isChangingBikeEndless) {
    const UISelectEndless* endless = ui->GetUI<UISelectEndless>();
    // Reopens the endless selection on the mode it last held, or on mode 0 if that screen cannot
    // be found.
    ui->ShowSelectEndless(endless ? endless->modeId : 0);
  } else {
    ui->ShowSelectMode();
  }
}

void UIGarage::OnDaily() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UIDailyReward>();
}

void UIGarage::OnSpin() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowSpin();
}

void UIGarage::OnQuest() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UIDailyQuest>();
}

void UIGarage::OnFreeCash() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UIPassiveIncome>();
}

void UIGarage::ShowMoneyLack(const std::string& itemName) {
  if (garaLogic) garaLogic->LackMoney(itemName);
}

void UIGarage::PlayUpgradeEffect(const engine::Vec3& position) {
  if (ParticleManager* particles = ParticleManager::Instance())
    particles->PlayParticle(ParticleType::BikeUpgrade, position);
}

void UIGarage::GetCashAds() {
  AdsController* ads = AdsController::Required("showing the free-cash ad");
  if (!ads) return;
  // The callback captures nothing from the garage, so the cash can be paid even if this screen has
  // gone by the time the ad is earned.
  ads->ShowReward(ADTYPE::FREE_CASH, [] { CurrencyManager::ChangeLive(CURRENCY_TYPE::CASH, kAdsCash, true); });
}

}  // namespace Orvane
