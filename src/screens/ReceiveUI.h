#pragma once
#include "core/data/RewardModel.h"
#include "core/ui/PopupBase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The one screen that grants a reward: cash, gold, a bike or a customisation item (glove, paint,
// decal, key chain). The grant is made and saved when the reward is handed over, before the screen
// shows, so it happens exactly once whether or not the show animation runs. Closing it on a glove
// opens the customisation screen on its glove tab.
class ReceiveUI : public engine::ComponentOf<ReceiveUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "ReceiveUI";

  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Image> rewardImage;
  engine::Ref<engine::Text> rewardValueText;
  engine::Ref<engine::GameObject> CoinIcons;
  engine::Ref<engine::GameObject> GemIcons;
  RewardModel reward;

  void BindParts(const ScreenParts& parts) override;

  // Stores the reward and grants its value times xFactor; onShown runs when the screen has shown.
  void Reward(const RewardModel& reward, int xFactor, Callback onShown = {});
  // Grants and shows; a reward of no known type grants nothing.
  void ShowReward(REWARD_TYPE type, int rewardValue, const RewardModel& rewardData, Callback onShown = {});
  // Shows the screen with nothing on it and grants nothing.
  void ShowEmpty();
  void OnClose();

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void SetupButtons() override;

 private:
  void Grant(REWARD_TYPE type, int rewardValue, const RewardModel& rewardData);
  static void OpenGloveTab();
  void ShowPicture(REWARD_TYPE type, int rewardValue, const RewardModel& rewardData);
  void SetIcons(bool coin, bool gem);
};

}  // namespace Orvane
