#pragma once
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"

namespace Orvane {

// The earlier pause menu of a ride: home, settings, replay and resume.
class UIPause : public engine::ComponentOf<UIPause, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIPause";

  engine::Ref<engine::Button> btnHome;
  engine::Ref<engine::Button> btnSetting;
  engine::Ref<engine::Button> btnReplay;
  engine::Ref<engine::Button> btnResume;

  void BindParts(const ScreenParts& parts) override;

  void OnHome();
  // Settings replace the menu until they close.
  void OnSetting();
  void OnReplay();
  // Resumes through the level controller, whichever HUD is showing.
  void OnContinue();

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void SetupButtons() override;
};

}  // namespace Orvane
