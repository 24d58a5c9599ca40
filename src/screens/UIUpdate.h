#pragma once
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"

namespace Orvane {

// The update prompt: its button opens this app's listing page in the store.
class UIUpdate : public engine::ComponentOf<UIUpdate, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIUpdate";

  engine::Ref<engine::Button> btnUpdate;

  static const std::string& AppID_iOS();
  static const std::string& Bundle_Android();

  void BindParts(const ScreenParts& parts) override;
  void OnUpdate();

  void Refs(engine::RefVisitor& visit) override { visit(btnUpdate); }

 protected:
  void SetupButtons() override;
};

}  // namespace Orvane
