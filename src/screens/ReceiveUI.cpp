/*
 * Pays out a reward and shows what was won. Reward stores the model and applies the factor, then
 * ShowReward grants, draws the picture, plays the sound and shows the popup, in that order.
 * Currency goes through CurrencyManager and the rest is unlocked by TargetID through DataManager.
 * The stored reward is read again in OnClose, which sends a glove on to the customisation screen.
 */
#include "screens/ReceiveUI.h"

#include "core/audio/SoundController.h"
#include "core/data/CustomModel.h"
#include "core/data/DataManager.h"
#include "core/ui/NumberHelper.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "ride/progression/CurrencyManager.h"
#include "screens/GarageUI.h"
#include "screens/Rotation.h"
#include "screens/ScreenButtons.h"

namespace Orvane {

namespace {

// The catalogue entry of a customisation item reward, or null.
const CustomModel* ItemOfReward(DataManager* manager, REWARD_TYPE type, int id) {
  if (!manager) return nullptr;
  switch (type) {
    case REWARD_TYPE::GLOVE:
      return manager->GetGlove(id);
    case REWARD_TYPE::COLOR:
      return manager->GetColor(id);
    case REWARD_TYPE::DECAL:
      return manager->GetDecal(id);
    case REWARD_TYPE::KEYCHAIN:
      return manager->GetKeyChain(id);
    default:
      return nullptr;
  }
}

}  // namespace

void ReceiveUI::BindParts(const ScreenParts& parts) {
  btnClose = parts.Get<engine::Button>("btnClose");
  rewardImage = parts.Get<engine::Image>("rewardImage");
  rewardValueText = parts.Get<engine::Text>("rewardValueText");
  CoinIcons = parts.Object("CoinIcons");
  GemIcons = parts.Object("GemIcons");
}

void ReceiveUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnClose.Get(), this, &ReceiveUI::OnClose);
}

void ReceiveUI::Reward(const RewardModel& given, int xFactor, Callback onShown) {
  reward = given;
  // The factor scales only the amount passed on: a Value of 200 with factor 3 pays 600, while the
  // stored reward keeps 200.
  ShowReward(reward.Type, xFactor * reward.Value, reward, std::move(onShown));
}

void ReceiveUI::ShowReward(REWARD_TYPE type, int rewardValue, const RewardModel& rewardData, Callback onShown) {
  if (!rewardImage) return;
  Grant(type, rewardValue, rewardData);
  ShowPicture(type, rewardValue, rewardData);
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::Receive);
  // Must follow ShowPicture, since the native size comes from the sprite set there.
  rewardImage->SetNativeSize();
  Show({}, std::move(onShown));
}

void ReceiveUI::ShowEmpty() {
  // Drops the reward of an earlier showing, because OnClose decides from this field whether to
  // open the glove tab.
  reward = RewardModel{};
  SetIcons(false, false);
  if (rewardImage) rewardImage->sprite.clear();
  if (rewardValueText) rewardValueText->gameObject()->SetActive(false);
  Show();
}

// Currency types return early and use only the amount. Other types ignore the amount and unlock
// TargetID.
void ReceiveUI::Grant(REWARD_TYPE type, int rewardValue, const RewardModel& rewardData) {
  switch (type) {
    case REWARD_TYPE::CASH:
      CurrencyManager::ChangeLive(CURRENCY_TYPE::CASH, rewardValue, true);
      return;
    case REWARD_TYPE::GOLD:
      CurrencyManager::ChangeLive(CURRENCY_TYPE::GOLD, rewardValue, true);
      return;
    default:
      break;
  }
  DataManager* manager = data();
  // Saves only when UnlockItem reports true, so an unlock it turns down causes no write.
  if (manager && manager->UnlockItem(type, rewardData.TargetID)) manager->Save();
}

void ReceiveUI::ShowPicture(REWARD_TYPE type, int rewardValue, const RewardModel& rewardData) {
  DataManager* manager = data();
  // The text may have been switched off by an earlier customisation item or by ShowEmpty, so it is
  // turned on before the type is looked at.
  if (rewardValueText) rewardValueText->gameObject()->SetActive(true);
  switch (type) {
    case REWARD_TYPE::CASH:
    case REWARD_TYPE::GOLD:
      // Exactly one of the two icon groups is on here: cash lights the coins and gold lights the
      // gems.
      SetIcons(type == REWARD_TYPE::CASH, type == REWARD_TYPE::GOLD);
      rewardImage->sprite = rewardData.Thumb;
      if (rewardValueText) rewardValueText->text = "x" + NumberHelper::ConvertToString(rewardValue);
      break;
    case REWARD_TYPE::BIKE: {
      SetIcons(false, false);
      BikeModel* bike = manager ? manager->GetBike(rewardData.TargetID, 0) : nullptr;
      // The catalogue's picture comes first, and the one carried by the reward stands in when the
      // bike is not found. The name is then left empty.
      rewardImage->sprite = bike ? bike->Thumb : rewardData.Thumb;
      if (rewardValueText) rewardValueText->text = bike ? bike->Name : "";
      break;
    }
    case REWARD_TYPE::GLOVE:
    case REWARD_TYPE::COLOR:
    case REWARD_TYPE::DECAL:
    case REWARD_TYPE::KEYCHAIN: {
      SetIcons(false, false);
      const CustomModel* item = ItemOfReward(manager, type, rewardData.TargetID);
      rewardImage->sprite = item ? item->Thumb : rewardData.Thumb;
      // Customisation items are shown by picture alone, so neither an amount nor a name appears.
      if (rewardValueText) rewardValueText->gameObject()->SetActive(false);
      break;
    }
    default:
      SetIcons(false, false);
      // Clears the sprite so that the picture of a previous reward does not stay on screen.
      rewardImage->sprite.clear();
      break;
  }
}

void ReceiveUI::SetIcons(bool coin, bool gem) {
  if (CoinIcons) CoinIcons->SetActive(coin);
  if (GemIcons) GemIcons->SetActive(gem);
}

void ReceiveUI::OnClose() {
  // The tab is opened before this screen hides, so the customisation screen is already requested
  // when the popup goes.
  if (reward.Type == REWARD_TYPE::GLOVE) OpenGloveTab();
  Hide();
}

// The customisation screen in place of the others, on the glove tab, pointing at the new glove
// once it has faded in.
void ReceiveUI::OpenGloveTab() {
  UIManager* ui = UIManager::Instance();
  GarageUI* garage = ui ? ui->GetUI<GarageUI>() : nullptr;
  if (!garage) return;
  ui->ShowPopup<GarageUI>(
      [](GarageUI* shown) {
        // The fade can outlast the screen, so its end callback holds a Ref and tests it before
        // pointing at the glove.
        engine::Ref<GarageUI> screen(shown);
        shown->FadeIn([screen] {
          if (screen) screen->showTutGlove();
        });
      },
      true);
  Rotation::BlockDrag(true);
  garage->isColorTap = false;
}

void ReceiveUI::Refs(engine::RefVisitor& visit) {
  // The base class visits its own references first; without this call they would be left out of
  // the visit.
  PopupBase::Refs(visit);
  visit(btnClose);
  visit(rewardImage);
  visit(rewardValueText);
  visit(CoinIcons);
  visit(GemIcons);
}

}  // namespace Orvane
