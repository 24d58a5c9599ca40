#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class RectTransform;
class ScrollRect;

// Snaps a scroll view to its panels: the active children of its content, on the axis it scrolls
// (horizontal when it scrolls both ways). When a drag ends the content glides, on real time, until
// the panel nearest the viewport's centre sits in the centre; GoToPanel glides to a chosen one.
// onPanelChanged is raised with the panel's index whenever a snap picks a different panel.
class ScrollSnap : public ComponentOf<ScrollSnap> {
 public:
  Ref<ScrollRect> scroll;  // null: the scroll view on this object
  // How quickly the glide closes in on the panel: the share of the way left covered per second
  // is 1 - e^(-snapSpeed).
  float snapSpeed = 12;
  Event<int> onPanelChanged{"onPanelChanged"};

  int panelCount() const;
  int currentPanel() const { return current_; }
  bool isSnapping() const { return snapping_; }

  // Glides to the panel (clamped to the panels there are); nothing without panels.
  void GoToPanel(int index);
  // Puts the panel in the centre at once.
  void JumpToPanel(int index);

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Refs(RefVisitor& visit) override;

 private:
  ScrollRect* Scroll() const;
  int Axis() const;
  RectTransform* Panel(int index) const;
  // How far the content must move along the axis for the panel to sit in the viewport's centre.
  float OffsetToCentre(int index) const;
  int NearestPanel() const;
  // Picks the panel and reports it when it changed; false when there is none.
  bool Choose(int index);
  void MoveContentBy(float offset);

  int current_ = 0;
  bool snapping_ = false;
  bool wasDragging_ = false;
};

}  // namespace engine
