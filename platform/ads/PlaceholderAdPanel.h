#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace platform {

// The clock of a full-screen placeholder ad, on real time (the game's time stands still under it).
class PlaceholderAdPanel : public engine::ComponentOf<PlaceholderAdPanel> {
 public:
  bool rewarded = false;
  bool closesItself = false;
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::Button> closeButton;
  std::function<void(bool earned)> finished;

  void Start() override;
  void Update() override;
  // Takes the panel down and reports once whether the reward was earned.
  void Close();

  void Refs(engine::RefVisitor& visit) override {
    visit(countdown);
    visit(closeButton);
  }

 private:
  void ShowCloseButton(bool shown);

  float elapsed_ = 0;
  bool earned_ = false;
  bool closed_ = false;
};

}  // namespace platform
