#pragma once
#include "core/data/CustomModel.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// A card of the more-games list: opens its game's listing page in the store.
class MoreGameButton : public engine::ComponentOf<MoreGameButton> {
 public:
  engine::Ref<engine::Button> button;
  CustomModel gameModel;
  engine::Ref<engine::Text> gameName;
  engine::Ref<engine::Image> gameThumb;

  void Awake() override;
  void OnDestroy() override;

  void SetData(const CustomModel& customModel);
  void OnMoreGame();

  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
