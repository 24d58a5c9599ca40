#pragma once
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"

namespace Orvane {

// The pause menu over the in-ride HUD: home, settings, replay and continue, with a medium
// rectangle beside it.
class PausedUI : public engine::ComponentOf<PausedUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "PausedUI";

  engine::Ref<engine::Button> btnHome, btnSetting, btnReplay, btnResume;

  void BindParts(const ScreenParts& parts) override;

  void OnHome();
  void OnSetting();
  void OnReplay();
  void OnContinue();

 protected:
  void SetupButtons() override;
  void ShowStart() override;
  void ShowCompleted() override;
  void HideStart() override;
};

}  // namespace Orvane
