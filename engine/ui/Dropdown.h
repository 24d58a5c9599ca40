#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class Text;

// A choice among options. A click opens a list of the options over the whole canvas (with a
// blocker behind it that closes it); choosing one sets the value. captionText shows the chosen
// option. onValueChanged is raised for every change but those made with SetValueWithoutNotify.
class Dropdown : public ComponentOf<Dropdown, Selectable>, public IPointerClickHandler {
 public:
  Dropdown() = default;
  Dropdown(const Dropdown& other);
  Dropdown& operator=(const Dropdown&) = delete;

  std::vector<std::string> options;
  Ref<Text> captionText;
  Event<int> onValueChanged{"onValueChanged"};

  int value() const { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Shows the chosen option's text in the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  // The open list's items, in option order (empty while closed).
  std::vector<GameObject*> ListItems() const;

  void OnPointerClick(PointerEventData& data) override;
  void OnEnable() override { RefreshShownValue(); }
  void OnDisable() override { Hide(); }
  void Refs(RefVisitor& visit) override;

 private:
  void Set(int value, bool notify);
  GameObject* MakeBlocker(GameObject& canvasRoot);
  GameObject* MakeList(GameObject& canvasRoot);
  void MakeItem(GameObject& list, int index);

  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine
