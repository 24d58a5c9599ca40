#pragma once
#include "core/ui/PopupBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// A countdown screen for an interstitial: whole seconds left and a bar that empties.
class UILoadingAds : public engine::ComponentOf<UILoadingAds, PopupBase> {
 public:
  static constexpr const char* kLayout = "UILoadingAds";
  void BindParts(const ScreenParts& parts) override;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Image> imgFill;
  float currentTime = 0;
  float defaultTimeWait = 6;

  void OnEnable() override;
  void Update() override;

 private:
  // The remote interstitial wait, or defaultTimeWait without a data manager.
  float TimeWait() const;
};

}  // namespace Orvane
