#pragma once
#include <cstdint>

#include "core/pool/StaticInstance.h"

namespace Orvane {
struct RewardModel;
}

// Grants a catalogue reward: a bike, or cash or gold times a multiplier.
class RewardManager : public Orvane::StaticInstance<RewardManager> {
 public:

  // Other reward types grant nothing here. Saves once.
  void Reward(const Orvane::RewardModel& reward, int32_t xFactor);

};
