#pragma once
#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UpgradeBikeManager;

namespace Orvane {

struct BikeModel;
class DataManager;
class UIBikeFactor;

// The earlier garage's upgrade panel: four upgrades with their level and the price of the next
// step. The speed upgrade raises the speed level, which the ride's top speed does not follow.
class UIBikeUpgrade : public engine::ComponentOf<UIBikeUpgrade> {
 public:
  engine::Ref<engine::Button> btnPower;
  engine::Ref<engine::Button> btnHandling;
  engine::Ref<engine::Button> btnBrake;
  engine::Ref<engine::Button> btnMaxSpeed;
  engine::Ref<engine::Text> txtCurPowerlv;
  engine::Ref<engine::Text> txtCurHandlinglv;
  engine::Ref<engine::Text> txtCurBrakelv;
  engine::Ref<engine::Text> txtCurMaxSpeedlv;
  engine::Ref<engine::Text> txtPricePower;
  engine::Ref<engine::Text> txtPriceHandling;
  engine::Ref<engine::Text> txtPriceBrake;
  engine::Ref<engine::Text> txtPriceMaxSpeed;
  engine::Ref<DataManager> data;
  engine::Ref<UpgradeBikeManager> upBike;
  // The stat panel refreshed after an upgrade.
  engine::Ref<UIBikeFactor> bikeFactor;
  int curBike = 0;

  // Finds the panel's parts under its own object.
  void BindParts();
  void Start() override;
  void GetReference();
  void SetUpInfo(const BikeModel& bike);
  void OnUpPower() { Upgrade(UPGRADE_TYPE::Power); }
  void OnUpBrake() { Upgrade(UPGRADE_TYPE::Brake); }
  void OnUpHandling() { Upgrade(UPGRADE_TYPE::Handling); }
  void OnUpMaxSpeed() { Upgrade(UPGRADE_TYPE::MaxSpeed); }
  void OnUpDone();

  void Refs(engine::RefVisitor& visit) override;

 private:
  void Upgrade(UPGRADE_TYPE type);
  BikeModel* CurrentBike() const;
};

}  // namespace Orvane
