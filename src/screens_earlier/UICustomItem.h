#pragma once
#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

struct BikeModel;
struct CustomModel;
class UICustomList;

// One row of an earlier garage list: a bike, or a paint, decal, glove or key chain, by its ID.
class UICustomItem : public engine::ComponentOf<UICustomItem> {
 public:
  engine::Ref<engine::GameObject> Lock;
  engine::Ref<engine::GameObject> Choose;
  engine::Ref<engine::Image> Thumb;
  engine::Ref<engine::Text> Id;
  engine::Ref<engine::Button> Button;
  // The list the row belongs to.
  engine::Ref<UICustomList> list;
  // The entry on show: its catalogue ID and kind (NONE for a bike).
  int entryId = 0;
  CUSTOM_TYPE kind = CUSTOM_TYPE::NONE;

  // Finds the row's parts under its own object.
  void BindParts();
  void Start() override;

  // count: the number of entries of the row's kind.
  void SetUp(const BikeModel& bike, int count);
  void SetUp(const CustomModel& custom, CUSTOM_TYPE type, int count, bool locked);
  void OnChoose();
  void SetChooseUI(bool chosen);

  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
