#pragma once
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The earlier not-enough-money popup: says what could not be bought and offers the shop.
class UIMoneyLack : public engine::ComponentOf<UIMoneyLack, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIMoneyLack";
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Button> btnYes;
  engine::Ref<engine::Button> btnNo;
  engine::Ref<engine::Text> txtTitle;

  // name: what was being bought ("bike", "color", "upgrade", "map", "time" ...).
  void SetText(const std::string& name);
  // Shows the popup over the other screens, titled for what could not be bought.
  static void ShowFor(const std::string& name);
  static std::string TitleFor(const std::string& name);
  void OnYes();
  void OnNo();

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void SetupButtons() override;
};

}  // namespace Orvane
