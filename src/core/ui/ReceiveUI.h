#pragma once
#include "core/data/RewardModel.h"
#include "core/ui/PopupBase.h"

namespace Orvane {

// The screen that grants a reward.
class ReceiveUI : public engine::ComponentOf<ReceiveUI, PopupBase> {
 public:
  // Grants reward, its value times xFactor.
  void Reward(const RewardModel& /*reward*/, int /*xFactor*/) {}
};

}  // namespace Orvane
