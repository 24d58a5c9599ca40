#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace Orvane {

// A button whose click passes the interstitial gate (placement: the button object's name) before
// its action.
class ButtonInter : public engine::ComponentOf<ButtonInter> {
 public:
  engine::Ref<engine::Button> _button;
  bool startLevel = false;
  std::function<void()> OnInterSuccess;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowInter();

  void Refs(engine::RefVisitor& visit) override { visit(_button); }

 private:
  engine::Event<>::Id clickId_ = 0;
};

}  // namespace Orvane
