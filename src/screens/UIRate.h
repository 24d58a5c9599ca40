#pragma once
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"

namespace Orvane {

// The older rating popup: pays its bonus straight to the player's cash and returns to the garage.
class UIRate : public engine::ComponentOf<UIRate, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIRate";

  engine::Ref<engine::Button> btnRate;
  engine::Ref<engine::Button> btnIgnore;
  int BonusRate = 5000;

  static const std::string& AppID_iOS();
  static const std::string& Bundle_Android();

  void BindParts(const ScreenParts& parts) override;
  void OnEnable() override;

  void OnClickRate();
  void OnClickIgnore();
  void BackGarage();

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void SetupButtons() override;
  void ShowCompleted() override;
  void HideStart() override;

 private:
  bool bonusPaid_ = false;
};

}  // namespace Orvane
