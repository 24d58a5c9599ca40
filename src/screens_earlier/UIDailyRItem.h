#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

struct RewardModel;

// One day of the earlier daily-reward calendar.
class UIDailyRItem : public engine::ComponentOf<UIDailyRItem> {
 public:
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Value;
  engine::Ref<engine::Image> Thumb;
  engine::Ref<engine::GameObject> Tick;
  engine::Ref<engine::GameObject> Today;

  void BindParts(engine::GameObject& row);
  // bikeThumb: the picture a bike reward shows.
  void SetUp(const RewardModel& reward, int curDay, const std::string& bikeThumb);
  void SetClaimToday();

  void Refs(engine::RefVisitor& visit) override;

  static constexpr float kBikeThumbScale = 0.3f;
};

}  // namespace Orvane
