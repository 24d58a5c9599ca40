#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace Orvane {

class SelectThemeUI;

// One traffic direction of the theme screen: 0 one way, any other value two way.
class ItemSelectWay : public engine::ComponentOf<ItemSelectWay> {
 public:
  int way = 0;
  engine::Ref<engine::Image> selected;
  engine::Color colorNormal{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
  engine::Ref<SelectThemeUI> screen;

  void Awake() override;
  void SetData(int curretWay);
  void OnSelectWay();
  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
