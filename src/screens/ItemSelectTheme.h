#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Orvane {

class SelectThemeUI;

// One road of the theme screen (theme t rides map t + 1).
class ItemSelectTheme : public engine::ComponentOf<ItemSelectTheme> {
 public:
  int theme = 0;
  engine::Ref<engine::GameObject> selected;
  engine::Ref<SelectThemeUI> screen;

  void Awake() override;
  void SetData(int curretTheme);
  void OnSelectTheme();
  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
