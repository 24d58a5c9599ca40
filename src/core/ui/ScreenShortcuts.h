#pragma once
#include <string>

namespace Orvane {

class UIManager;
struct RewardModel;

// The screen controller's shortcuts to named menu screens. The screens layer implements them on
// the screen root's object, beside the UIManager, which forwards each shortcut to it.
class ScreenShortcuts {
 public:
  virtual void ShowGarage(UIManager& ui) = 0;
  virtual void ShowSelectMode(UIManager& ui) = 0;
  virtual void ShowSelectCareer(UIManager& ui) = 0;
  virtual void ShowSelectEndless(UIManager& ui, int id) = 0;
  virtual void ShowShop(UIManager& ui) = 0;
  virtual void ShowShop(UIManager& ui, int tab) = 0;
  virtual void ShowSpin(UIManager& ui) = 0;
  virtual void ShowProfile(UIManager& ui) = 0;
  virtual void ChangeBike(UIManager& ui) = 0;
  virtual void ShowReward(UIManager& ui, const RewardModel& reward) = 0;
  virtual void ShowNotification(UIManager& ui, const std::string& message) = 0;

 protected:
  ~ScreenShortcuts() = default;
};

}  // namespace Orvane
