/*
 * Declares the spin card: references to its visual parts, the reward it shows, and the id by which
 * a drawn reward is matched to its card.
 */
#pragma once
#include "core/data/RewardModel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

class ScreenParts;

// One card of the spin strip.
class SpinItem : public engine::ComponentOf<SpinItem> {
 public:
  // Set by SpinUI next to InitData, which does not fill it.
  int rewardID = 0;
  engine::Ref<engine::Image> bgCoin;
  engine::Ref<engine::Image> bgCash;
  engine::Ref<engine::Image> bgBike;
  engine::Ref<engine::Image> thumb;
  engine::Ref<engine::GameObject> rewardValue;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> txtValue;
  RewardModel rewardData;

  void BindParts(const ScreenParts& parts);
  void InitData(const RewardModel& data);

  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
