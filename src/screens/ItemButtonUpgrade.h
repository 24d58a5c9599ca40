#pragma once
#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

struct BikeModel;

// One buy button of the upgrade screen: a step of its stat for the bike's flat upgrade price.
class ItemButtonUpgrade : public engine::ComponentOf<ItemButtonUpgrade> {
 public:
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Image> barFillCurrent;
  engine::Ref<engine::Button> btnBuy;
  UPGRADE_TYPE type = UPGRADE_TYPE::Power;
  const BikeModel* currentBike = nullptr;

  void SetData(const BikeModel& bike);
  // One step for PriceUpBase cash; refused (with a message) when the cash falls short.
  void Upgrade();
  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
