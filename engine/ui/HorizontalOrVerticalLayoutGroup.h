#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, spacing apart. A group that controls the children's size
// along its axis shares the inner length equally among them; across its axis it gives each the
// full inner breadth. Otherwise children keep their own sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildWidth = false;
  bool controlChildHeight = false;

  void SetLayout() override;
  Vec2 PreferredSize() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  float Along(Vec2 v) const { return vertical_ ? v.y : v.x; }
  float Across(Vec2 v) const { return vertical_ ? v.x : v.y; }
  Vec2 Make(float along, float across) const { return vertical_ ? Vec2{across, along} : Vec2{along, across}; }
  bool ControlsAlong() const { return vertical_ ? controlChildHeight : controlChildWidth; }
  bool ControlsAcross() const { return vertical_ ? controlChildWidth : controlChildHeight; }

  bool vertical_;
};

}  // namespace engine
