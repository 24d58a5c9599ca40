#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The choose button under a highlighted mode card: "CHOOSE" or "LOCKED", with a flash.
class UIChooseBtn : public engine::ComponentOf<UIChooseBtn> {
 public:
  static constexpr float kSplashAlpha = 200 / 255.0f;

  engine::Ref<engine::Text> btnText;
  engine::Ref<engine::Image> fillMask, fillBtn, Splash;

  void ShowBtn(bool isUnLock);
  void HideBtn();
  void ShowAnimHide();
  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
