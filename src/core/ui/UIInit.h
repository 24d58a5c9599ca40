#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Orvane {

class AdsController;
class DataManager;

// Wires the ad and data events to the screens and shows the loading screen when the main scene
// starts.
class UIInit : public engine::ComponentOf<UIInit> {
 public:
  static UIInit* Instance() { return instance_.Get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnRewardNotReady();
  // false hides the loading screen; true shows it over the others as the come-back screen.
  void LoadingAds(bool active);
  void OnUnlockMode(int /*modeID*/) {}
  void OnDiskFull() {}
  void OnClaimRewardLuckyBox(int _gold, int _blueprint);

 private:
  engine::Ref<AdsController> ads_;
  engine::Ref<DataManager> data_;
  engine::Event<>::Id rewardNotReadyId_ = 0;
  engine::Event<bool>::Id appOpenLoadId_ = 0;
  engine::Event<int32_t>::Id unlockModeId_ = 0;
  engine::Event<>::Id diskFullId_ = 0;

  static inline engine::Ref<UIInit> instance_;
};

}  // namespace Orvane
