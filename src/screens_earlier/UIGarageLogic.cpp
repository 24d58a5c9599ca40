/*
 * Turns a buy press in the garage into a paid unlock. OnBuy reads the customise state from uiGara
 * and sends it to the bike path or the part path; both look up the chosen id, refuse an unknown or
 * already unlocked entry, and call Pay last. Once Pay has taken the cash, BuyBikeDone or
 * BuyPartDone changes the player's data, saves it, refreshes the list and plays the purchase
 * sound. CheckToolTip is separate and only switches the badges.
 */
#include "screens_earlier/UIGarageLogic.h"

#include <algorithm>

#include "core/audio/Sound.h"
#include "core/audio/SoundController.h"
#include "core/data/DataManager.h"
#include "core/ui/UIManager.h"
#include "ride/ParticleManager.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/GarageManager.h"
#include "ride/progression/PassiveIncome.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIBikeList.h"
#include "screens_earlier/UIDaillyQuestLogic.h"
#include "screens_earlier/UIDailyQuest.h"
#include "screens_earlier/UIGarage.h"
#include "screens_earlier/UIMoneyLack.h"
#include "screens_earlier/UIPartList.h"

namespace Orvane {

namespace {

// The name the not-enough-money popup gives a part.
const char* PartName(CUSTOM_STATE state) {
  switch (state) {
    case CUSTOM_STATE::Color:
      return "color";
    case CUSTOM_STATE::Decal:
      return "decal";
    case CUSTOM_STATE::Glove:
      return "glove";
    // Every state without a case of its own gets the key chain's name.
    default:
      return "key chain";
  }
}

void PlayPurchase() {
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::Purchase);
}

}  // namespace

void UIGarageLogic::Start() { data = DataManager::Instance(); }

void UIGarageLogic::Refs(engine::RefVisitor& visit) {
  visit(uiGara);
  visit(data);
}

// Fetches the manager again while the stored Ref is empty, so the methods here also work before
// Start has run.
DataManager* UIGarageLogic::Data() {
  if (!data) data = DataManager::Instance();
  return data.Get();
}

// None and Upgrade have nothing to buy here, so they fall through both branches.
void UIGarageLogic::OnBuy() {
  if (!uiGara) return;
  cusState = uiGara->curCus;
  if (cusState == CUSTOM_STATE::Bike) {
    OnBuyBike();
  } else if (cusState != CUSTOM_STATE::None && cusState != CUSTOM_STATE::Upgrade) {
    BuyPart(cusState);
  }
}

// A balance equal to the price is enough: 500 cash pays for a price of 500 and leaves 0, while 499
// opens the popup and returns false with nothing taken.
bool UIGarageLogic::Pay(int price, const std::string& name) {
  DataManager* manager = Data();
  if (!manager) return false;
  if (manager->playerModel().currentCash < price) {
    LackMoney(name);
    return false;
  }
  // ChangeLive takes a signed change, hence the minus.
  CurrencyManager::ChangeLive(CURRENCY_TYPE::CASH, -price, false);
  return true;
}

void UIGarageLogic::OnBuyBike() {
  DataManager* manager = Data();
  UIBikeList* list = uiGara ? uiGara->BikeList() : nullptr;
  std::vector<BikeModel>* bikes = manager ? manager->GetBikeList() : nullptr;
  if (!list || !bikes) return;
  auto bike = std::ranges::find(*bikes, list->chooseId, &BikeModel::ID);
  // Pay stands last because it takes the cash; the short-circuit keeps an unknown or owned bike
  // from being charged.
  if (bike == bikes->end() || bike->Unlock || !Pay(bike->Price, "bike")) return;
  GarageManager* stand = GarageManager::Instance();
  ParticleManager* particles = ParticleManager::Instance();
  // The bike is already paid for, so a missing stand or particle manager costs only the effect.
  if (stand && stand->BikePos && particles) {
    particles->PlayParticle(ParticleType::BikeUnlock, stand->BikePos->transform().position() + buyFxPos);
  }
  BuyBikeDone(*bike);
}

// The argument must refer to the entry inside the manager's own list, as OnBuyBike passes it,
// because the unlock is written through it. Both changes come before Save so that they are stored
// together.
void UIGarageLogic::BuyBikeDone(BikeModel& bike) {
  DataManager* manager = Data();
  if (!manager) return;
  bike.Unlock = true;
  manager->playerModel().currentBike = bike.ID;
  manager->Save();
  if (UIBikeList* list = uiGara ? uiGara->BikeList() : nullptr) {
    list->SpawnItem();
    list->OnChooseItem(bike.ID);
  }
  PlayPurchase();
}

void UIGarageLogic::BuyPart(CUSTOM_STATE state) {
  UIPartList* list = uiGara ? uiGara->PartList(state) : nullptr;
  DataManager* manager = Data();
  if (!list || !manager) return;
  // Read once, so that the check, the price and the unlock all concern the same entry.
  const int id = list->chooseId;
  const bool known = std::ranges::find(list->items, id, &CustomModel::ID) != list->items.end();
  if (!known || list->IsUnlocked(*manager, id) || !Pay(list->PriceOf(id), PartName(state))) return;
  BuyPartDone(state, id);
}

// Color, decal and key chain are worn by the current bike, and that step is skipped when there is
// none; a glove goes on the player model. A state without a case returns before anything is saved.
void UIGarageLogic::BuyPartDone(CUSTOM_STATE state, int id) {
  DataManager* manager = Data();
  UIPartList* list = uiGara ? uiGara->PartList(state) : nullptr;
  if (!manager || !list) return;
  BikeModel* bike = manager->CurrentBike();
  switch (state) {
    case CUSTOM_STATE::Color:
      manager->UnlockColor(id);
      if (bike) bike->CurrentColor = id;
      break;
    case CUSTOM_STATE::Decal:
      manager->UnlockDecal(id);
      if (bike) bike->CurrentDecal = id;
      break;
    case CUSTOM_STATE::Keychain:
      manager->UnlockKeychain(id);
      if (bike) bike->CurrentKeyChain = id;
      break;
    case CUSTOM_STATE::Glove:
      manager->UnlockGlove(id);
      manager->playerModel().currentGlove = id;
      break;
    default:
      return;
  }
  manager->Save();
  list->SpawnItem();
  list->OnChooseItem(id);
  PlayPurchase();
}

void UIGarageLogic::LackMoney(const std::string& name) { UIMoneyLack::ShowFor(name); }

// A badge shows while something waits: a daily flag still false, a completed quest to claim, or
// passive cash above 0. A missing quest screen or income object turns its badge off.
void UIGarageLogic::CheckToolTip() {
  DataManager* manager = Data();
  if (!manager || !uiGara) return;
  const PlayerModel& player = manager->playerModel();
  EarlierUi::SetActive(uiGara->TTFreeSpin.Get(), !player.isDailySpin);
  EarlierUi::SetActive(uiGara->TTDailyReward.Get(), !player.dailyReward);
  const UIManager* ui = UIManager::Instance();
  const UIDailyQuest* quests = ui ? ui->GetUI<UIDailyQuest>() : nullptr;
  EarlierUi::SetActive(uiGara->TTDailyQuest.Get(),
                       quests && quests->questLogic && quests->questLogic->HasCompletedQuestToClaim());
  PassiveIncome* income = PassiveIncome::Instance();
  EarlierUi::SetActive(uiGara->TTFreeCash.Get(), income && income->GetCashCanCollect() > 0);
}

}  // namespace Orvane
