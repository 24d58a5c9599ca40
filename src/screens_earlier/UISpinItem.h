#pragma once
#include "core/data/RewardModel.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// One sector of the earlier prize wheel: the prize's icon and value.
class UISpinItem : public engine::ComponentOf<UISpinItem> {
 public:
  engine::Ref<engine::Image> Thumb;
  engine::Ref<engine::Text> Value;

  // The value reads white on prizes of even ID, black on odd.
  void Setup(const RewardModel& reward);

  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
