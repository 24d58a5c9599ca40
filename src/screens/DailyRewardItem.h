#pragma once
#include "core/data/RewardModel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Stars.h"

namespace Orvane {

class ScreenParts;

// One day card of the daily rewards calendar.
class DailyRewardItem : public engine::ComponentOf<DailyRewardItem> {
 public:
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> TodayName;
  engine::Ref<engine::Text> Value;
  engine::Ref<engine::Image> Thumb;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::GameObject> Tick;
  engine::Ref<engine::GameObject> Today;
  engine::Ref<engine::GameObject> BikeInfo;
  engine::Ref<engine::Text> txtBikeName;
  engine::Ref<engine::Image> imgBikeThumb;
  engine::Ref<engine::Text> txtBikeClass;
  engine::Ref<engine::Text> txtBikeSpeedBase;
  engine::Ref<Stars> stars;

  // Finds the card's parts in its layout.
  void BindParts(const ScreenParts& parts);

  void SetUp(const RewardModel& reward, int curDay);
  // Places the icon left of the amount text, by the amount's width.
  void UpdateIconPosition(int value);
  void SetClaimToday();
  // The icon's x for an amount.
  static float IconX(int value);
  // Gives a row of star images its Stars (lit "star", dim "dot"); null without the row.
  static Stars* AddStars(engine::GameObject* row);

  void Refs(engine::RefVisitor& visit) override;

 private:
  void ShowBike(const RewardModel& reward);
};

}  // namespace Orvane
