#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "services/ads/ADTYPE.h"

namespace Orvane {

class AdsController;

// Turns a button into "watch an ad for a reward" for one reason. A click while no ad is ready asks
// for one (the "Video not available" notice and a reload follow when none can come), or loads one
// and shows it once it is in; a failed load gives the button back with the notice.
class ButtonReward : public engine::ComponentOf<ButtonReward> {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::GameObject> Content;
  ADTYPE adType = ADTYPE::NONE;
  std::function<void()> OnRewardSuccess;
  bool rewardLoading = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowReward();
  void OnRewardAds(ADTYPE type);
  void OnRewardLoaded();
  void OnRewardLoadFail();

  void Refs(engine::RefVisitor& visit) override {
    visit(_button);
    visit(Loading);
    visit(Content);
  }

 private:
  void SetWaiting(bool waiting);

  engine::Ref<AdsController> ads_;
  engine::Event<>::Id clickId_ = 0;
  engine::Event<ADTYPE>::Id completeId_ = 0;
  engine::Event<>::Id loadedId_ = 0;
  engine::Event<>::Id loadFailId_ = 0;
};

}  // namespace Orvane
