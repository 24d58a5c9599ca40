#pragma once
#include <memory>
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Orvane {

// Short messages that vanish on their own: each is a copy of the row template that lives 0.7 s
// of real time, so messages also go while the game's time is frozen.
class NotificationUI : public engine::ComponentOf<NotificationUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "NotificationUI";
  static constexpr float kLifeSeconds = 0.7f;

  // The row template, kept outside the screen (it holds a ContainerNotification).
  std::unique_ptr<engine::GameObject> content;

  void BindParts(const ScreenParts& parts) override;

  void ShowNotification(const std::string& message);

 protected:
  void ShowStart() override;
  void HideStart() override;

 private:
  engine::Routine Expire(engine::Ref<engine::GameObject> row);
  void DestroyAll();
};

}  // namespace Orvane
