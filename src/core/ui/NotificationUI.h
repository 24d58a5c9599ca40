#pragma once
#include <string>

#include "core/ui/PopupBase.h"

namespace Orvane {

// Short messages that vanish on their own.
class NotificationUI : public engine::ComponentOf<NotificationUI, PopupBase> {
 public:
  void ShowNotification(const std::string& /*message*/) {}
};

}  // namespace Orvane
