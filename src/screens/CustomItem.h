#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Orvane {

struct CustomModel;

// One glove of the customisation screen's list.
class CustomItem : public engine::ComponentOf<CustomItem> {
 public:
  engine::Ref<engine::Image> thumb;
  engine::Ref<engine::GameObject> icLock, bgSelected;
  const CustomModel* currentCustomModel = nullptr;

  // Binds the parts of a freshly made entry.
  void BindParts();
  void Awake() override;
  void SetData(const CustomModel& glove, int shownGlove);
  // Shows the glove; a free or owned one is worn at once.
  void OnSelected();
  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
