#pragma once
#include <cstdint>

#include "core/data/SaveProblem.h"
#include "core/pool/StaticInstance.h"
#include "engine/core/Event.h"

namespace Orvane {

class AdsController;
class DataManager;

// Wires the ad and data events to the screens and shows the loading screen when the main scene
// starts.
class UIInit : public StaticInstance<UIInit> {
 public:
  void Start() override;
  void OnDestroy() override;

  void OnRewardNotReady();
  // false hides the loading screen; true shows it over the others as the come-back screen.
  void LoadingAds(bool active);
  void OnUnlockMode(int /*modeID*/) {}
  // Tells the player, in a toast, why progress is not being saved.
  void OnSaveProblem(SaveProblem problem);
  void OnClaimRewardLuckyBox(int _gold, int _blueprint);

 private:
  engine::Ref<AdsController> ads_;
  engine::Ref<DataManager> data_;
  engine::Event<>::Id rewardNotReadyId_ = 0;
  engine::Event<bool>::Id appOpenLoadId_ = 0;
  engine::Event<int32_t>::Id unlockModeId_ = 0;
  engine::Event<SaveProblem>::Id saveProblemId_ = 0;
};

}  // namespace Orvane
