#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Orvane {

// Scales a button up while the pointer is over it and back when it leaves, over 0.5 s.
class UiHoverHandler : public engine::ComponentOf<UiHoverHandler>,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
 public:
  static constexpr float kScaleSeconds = 0.5f;

  engine::Ref<engine::GameObject> button;
  float hoverScale = 1;
  float NonHoverScale = 1;

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnDestroy() override;

  void Refs(engine::RefVisitor& visit) override { visit(button); }

 private:
  void ScaleTo(float scale);
};

}  // namespace Orvane
