/*
 * Holds the settings, reward data and events that prize draws share, and leaves setup, spin and
 * fixed reward to subclasses. Awake copies the configured data into the working fields, and Start
 * then calls InitGacha if asked to.
 */
#pragma once
#include <optional>
#include <vector>

#include "core/data/RewardData.h"
#include "core/data/RewardModel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Orvane {

// A self-contained prize draw over a reward list: what the draws have in common.
class IGacha : public engine::Component {
 public:
  engine::Event<> OnSpinStart;
  engine::Event<RewardModel> OnSpinComplete;
  std::optional<RewardData> gachaData;
  std::optional<RewardData> gachaCustomData;
  bool InitAtStart = false;
  bool RandomReward = false;
  std::optional<RewardData> rewards;
  std::optional<RewardData> rewardsGachaCustom;
  std::vector<RewardModel> lstReward;

  // A subclass that overrides this must call it, or its working rewards stay empty.
  void Awake() override {
    rewards = gachaData;
    rewardsGachaCustom = gachaCustomData;
    lstReward.clear();
  }
  void Start() override {
    if (InitAtStart) InitGacha();
  }

  virtual void InitGacha() = 0;
  virtual void StartSpin() = 0;
  virtual void FixedReward() = 0;
};

}  // namespace Orvane
