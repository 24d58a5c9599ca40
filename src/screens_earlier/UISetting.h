#pragma once
#include <string>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The earlier settings: graphics quality, control scheme and volume.
class UISetting : public engine::ComponentOf<UISetting, PopupBase> {
 public:
  static constexpr const char* kLayout = "UISetting";

  std::vector<std::string> lstQuality{"Low", "Medium", "High", "Ultra"};
  engine::Ref<engine::Text> txtQuality;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnPrev;
  engine::Ref<engine::GameObject> Loading;
  engine::Ref<engine::GameObject> controlOpt1On;
  engine::Ref<engine::GameObject> controlOpt1Off;
  engine::Ref<engine::GameObject> controlOpt2On;
  engine::Ref<engine::GameObject> controlOpt2Off;
  engine::Ref<engine::GameObject> controlOpt3On;
  engine::Ref<engine::GameObject> controlOpt3Off;
  engine::Ref<engine::Slider> volumeSlider;
  int maxQuality = 3;
  int currentQuality = 0;
  bool isChangeVolume = false;

  void BindParts(const ScreenParts& parts) override;

  void SetCurrentData();
  void SetCurrentQuality();
  // The quality is held to 0..maxQuality before it is stored.
  void ChangeQuality(int offset);
  void ChangeVolume();
  // 1: buttons on the right, 2: buttons on the left, 3: tilt; anything else changes nothing.
  void ChangeControl(int typeControl);
  void SoundClickIngame();
  void OnClose();

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void SetupButtons() override;

 private:
  engine::Routine ApplyQuality();
  void SetControlOption(int option, bool on);

  engine::Ref<engine::GameObject> controlButtons_[3];
  engine::Ref<engine::Button> btnClose_;
};

}  // namespace Orvane
