#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Orvane {

// One row of the notification list.
class ContainerNotification : public engine::ComponentOf<ContainerNotification> {
 public:
  engine::Ref<engine::Text> txtNoti;

  void Refs(engine::RefVisitor& visit) override { visit(txtNoti); }
};

}  // namespace Orvane
