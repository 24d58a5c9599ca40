#pragma once
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off switch: a click flips it. onValueChanged is raised for every change but those made
// with SetIsOnWithoutNotify; graphic (the check mark) is enabled while it is on.
class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle& other) : ComponentOf(other), graphic(other.graphic), isOn_(other.isOn_) {}
  Toggle& operator=(const Toggle&) = delete;

  Ref<Graphic> graphic;
  Event<bool> onValueChanged{"onValueChanged"};

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void OnPointerClick(PointerEventData& data) override;
  void OnEnable() override { ShowGraphic(); }
  void Refs(RefVisitor& visit) override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = true;
};

}  // namespace engine
