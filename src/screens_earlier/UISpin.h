#pragma once
#include <vector>

#include "core/data/RewardData.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace Orvane {

class UISpinItem;

// The earlier prize wheel: one free spin a day, more after a rewarded ad. A spin draws a prize by
// weight, hands it over and spends the free spin in the same save (so quitting mid-spin loses
// neither), turns the wheel for maxLerpRotationTime seconds to stop under the prize and opens the
// prize popup.
class UISpin : public engine::ComponentOf<UISpin, PopupBase> {
 public:
  static constexpr const char* kLayout = "UISpin";

  engine::Ref<engine::Button> btnSpin;
  engine::Ref<engine::Button> btnAds;
  RewardData SpinData;
  // The sector template (inactive), copied once per prize under SpinContent.
  engine::Ref<UISpinItem> SpinItem;
  engine::Ref<engine::GameObject> SpinContent;
  engine::Ref<engine::GameObject> Circle;
  float _currentLerpRotationTime = 0;
  // Index in SpinData.listItems of the prize drawn.
  int SpinAward = 0;
  bool _isStarted = false;
  std::vector<float> _sectorsAngles;
  float _finalAngle = 0;
  float _startAngle = 0;
  float angleOffset = 0;
  float maxLerpRotationTime = 6;
  bool randomReward = true;
  int fullCircles = 10;

  void BindParts(const ScreenParts& parts) override;

  void InitItemSpin();
  void UpdateBtn();
  // A spin: the free one of the day when it is not spent, else an earned ad's.
  void StartSpin();
  // Spins only once a rewarded ad has been watched to its end.
  void OnAdsSpin();
  // The index of the prize drawn by weight; the last prize when no running sum reaches the draw,
  // -1 without prizes.
  int RandomReward();
  void ButtonInteract(bool active);
  void OnClose();
  // Cash, gold and bikes through the reward manager; gloves, paints, decals and key chains are
  // unlocked on the record (the receive screen shows them at the claim).
  static void Grant(const RewardModel& prize);
  // The wheel's z angle as last set.
  float WheelAngle() const { return wheelAngle_; }

  void Start() override;
  void Update() override;
  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void SetupButtons() override;

 private:
  engine::Routine Turn();
  engine::Routine Award();
  void SetWheelAngle(float degrees);

  engine::Ref<engine::Button> btnClose_;
  float wheelAngle_ = 0;
};

}  // namespace Orvane
