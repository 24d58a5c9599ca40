#pragma once
#include "core/ui/ScreenShortcuts.h"
#include "engine/core/Component.h"

namespace Orvane {

// The menu screens the screen controller's shortcuts open, on the screen root beside the UIManager.
class MenuShortcuts : public engine::ComponentOf<MenuShortcuts>, public ScreenShortcuts {
 public:
  void ShowGarage(UIManager& ui) override;
  void ShowSelectMode(UIManager& ui) override;
  void ShowSelectCareer(UIManager& ui) override;
  void ShowSelectEndless(UIManager& ui, int id) override;
  void ShowShop(UIManager& ui) override;
  void ShowShop(UIManager& ui, int tab) override;
  void ShowSpin(UIManager& ui) override;
  void ShowProfile(UIManager& ui) override;
  void ChangeBike(UIManager& ui) override;
  void ShowReward(UIManager& ui, const RewardModel& reward) override;
  void ShowNotification(UIManager& ui, const std::string& message) override;
};

}  // namespace Orvane
