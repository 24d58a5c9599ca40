#include "screens/ReceiveUI.h"

#include "core/audio/SoundController.h"
#include "core/data/DataManager.h"
#include "core/ui/NumberHelper.h"
#include "core/ui/ScreenParts.h"
#include "ride/progression/CurrencyManager.h"
#include "screens/ScreenButtons.h"

namespace Orvane {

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
  ShowReward(reward.Type, xFactor * reward.Value, reward, std::move(onShown));
}

void ReceiveUI::ShowReward(REWARD_TYPE type, int rewardValue, const RewardModel& rewardData, Callback onShown) {
  if (!rewardImage) return;
  Grant(type, rewardValue, rewardData);
  ShowPicture(type, rewardValue, rewardData);
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::Receive);
  rewardImage->SetNativeSize();
  Show({}, std::move(onShown));
}

void ReceiveUI::ShowEmpty() {
  reward = RewardModel{};
  SetIcons(false, false);
  if (rewardImage) rewardImage->sprite.clear();
  if (rewardValueText) rewardValueText->gameObject()->SetActive(false);
  Show();
}

void ReceiveUI::Grant(REWARD_TYPE type, int rewardValue, const RewardModel& rewardData) {
  DataManager* manager = data();
  switch (type) {
    case REWARD_TYPE::CASH:
      CurrencyManager::ChangeLive(CURRENCY_TYPE::CASH, rewardValue, true);
      break;
    case REWARD_TYPE::GOLD:
      CurrencyManager::ChangeLive(CURRENCY_TYPE::GOLD, rewardValue, true);
      break;
    case REWARD_TYPE::BIKE:
      if (manager) {
        manager->UnlockBike(rewardData.TargetID);
        manager->Save();
      }
      break;
    case REWARD_TYPE::GLOVE:
      if (manager) {
        manager->UnlockGlove(rewardData.TargetID);
        manager->Save();
      }
      break;
    default:
      break;
  }
}

void ReceiveUI::ShowPicture(REWARD_TYPE type, int rewardValue, const RewardModel& rewardData) {
  DataManager* manager = data();
  if (rewardValueText) rewardValueText->gameObject()->SetActive(true);
  switch (type) {
    case REWARD_TYPE::CASH:
    case REWARD_TYPE::GOLD:
      SetIcons(type == REWARD_TYPE::CASH, type == REWARD_TYPE::GOLD);
      rewardImage->sprite = rewardData.Thumb;
      if (rewardValueText) rewardValueText->text = "x" + NumberHelper::ConvertToString(rewardValue);
      break;
    case REWARD_TYPE::BIKE: {
      SetIcons(false, false);
      BikeModel* bike = manager ? manager->GetBike(rewardData.TargetID, 0) : nullptr;
      rewardImage->sprite = bike ? bike->Thumb : rewardData.Thumb;
      if (rewardValueText) rewardValueText->text = bike ? bike->Name : "";
      break;
    }
    case REWARD_TYPE::GLOVE: {
      SetIcons(false, false);
      CustomModel* glove = manager ? manager->GetGlove(rewardData.TargetID) : nullptr;
      rewardImage->sprite = glove ? glove->Thumb : rewardData.Thumb;
      if (rewardValueText) rewardValueText->gameObject()->SetActive(false);
      break;
    }
    default:
      SetIcons(false, false);
      rewardImage->sprite.clear();
      break;
  }
}

void ReceiveUI::SetIcons(bool coin, bool gem) {
  if (CoinIcons) CoinIcons->SetActive(coin);
  if (GemIcons) GemIcons->SetActive(gem);
}

void ReceiveUI::OnClose() { Hide(); }

void ReceiveUI::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(btnClose);
  visit(rewardImage);
  visit(rewardValueText);
  visit(CoinIcons);
  visit(GemIcons);
}

}  // namespace Orvane
