#pragma once
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"

namespace Orvane {

// The spin's information popup: what the strip can give; its close button hides it.
class ShowRewardUI : public engine::ComponentOf<ShowRewardUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "ShowRewardUI";

  engine::Ref<engine::Button> btnClose;

  void BindParts(const ScreenParts& parts) override;
  void Refs(engine::RefVisitor& visit) override { visit(btnClose); }

 protected:
  void SetupButtons() override;
};

}  // namespace Orvane
