#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

struct BikeModel;

// The earlier garage's stat panel: power, handling, braking and top speed with bars against the
// best of the catalogue. The top speed is the one the ride uses.
class UIBikeFactor : public engine::ComponentOf<UIBikeFactor> {
 public:
  struct Stats {
    int power = 0;
    int handling = 0;
    int braking = 0;
    int maxSpeed = 0;
  };

  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtExtraLive;
  engine::Ref<engine::Text> txtPower;
  engine::Ref<engine::Text> txtHandling;
  engine::Ref<engine::Text> txtBraking;
  engine::Ref<engine::Text> txtMaxSpeed;
  engine::Ref<engine::Image> slidePower;
  engine::Ref<engine::Image> slideHandling;
  engine::Ref<engine::Image> slideBraking;
  engine::Ref<engine::Image> slideMaxSpeed;
  // The best values seen; they only grow.
  float mPower = 0;
  float mHandling = 0;
  float mBraking = 0;
  float mMaxSpeed = 0;
  float animTime = 0.5f;
  int curBike = 0;

  // Finds the panel's parts under its own object.
  void BindParts();
  void GetMaxFactor();
  void SetBikeInfo(int id);

  // The panel's values for a bike at its current levels; the power figure blends in the top speed.
  static Stats StatsOf(const BikeModel& bike);
  // The same at the bike's highest upgrade level.
  static Stats MaxStatsOf(const BikeModel& bike);

  void Refs(engine::RefVisitor& visit) override;

 private:
  void AnimateBar(engine::Image* bar, float value, float maximum, bool eased);
};

}  // namespace Orvane
