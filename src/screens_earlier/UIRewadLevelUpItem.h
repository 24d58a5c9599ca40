#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

struct RewardModel;

// One reward row of the earlier level-up popup: its icon and "+value".
class UIRewadLevelUpItem : public engine::ComponentOf<UIRewadLevelUpItem> {
 public:
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Value;

  // Finds the row's parts under its own object.
  void BindParts();
  void SetUp(const RewardModel& reward);

  void Refs(engine::RefVisitor& visit) override {
    visit(Icon);
    visit(Value);
  }
};

}  // namespace Orvane
