#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Engine;
class GameObject;
class Graphic;

struct RaycastResult {
  GameObject* gameObject;
  Graphic* graphic;
  bool inputBlocked;  // under an IPointerInputBlocker that blocks: hit, but takes no events
};

// Turns the engine's pointer input into UI events, once a frame (driven by the UiSystem).
//   - The object under the pointer is the topmost raycast-target graphic of the topmost canvas
//     (later siblings over earlier ones, children over parents) that is active, enabled, inside
//     its masks and not under a canvas group that lets raycasts through.
//   - Down goes to the nearest down handler up from it; the press belongs to that object, or
//     to the nearest click handler when there is no down handler.
//   - Moving dragThreshold pixels from the press with a drag handler up the chain begins a
//     drag: begin, drag on each move, end on release. A drag cancels the click, and a press
//     owned by another object gets its up at once.
//   - Up goes to the object that took the press; click follows when the release is over the
//     same click handler and no drag happened.
//   - Enter and exit follow the pointer (a mouse: also while no button is held).
class EventSystem {
 public:
  explicit EventSystem(Engine& engine);
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem& Current();

  float dragThreshold = 10;

  // Every raycast-target graphic under a screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;
  // True when some UI is under the pointer.
  bool IsPointerOverUI() const;

  // Delivers this frame's pointer and keyboard input.
  void Process();

  // Taps the centre of target's rectangle: a press and a release there, through the same
  // path as a real tap. True when the tap reached target (or an object inside it); a tap that
  // lands on something else, or on a blocked screen, is logged.
  bool Click(GameObject* target);
  // The same for the first active object with that path: from a scene root ("Canvas/Popup/Ok"),
  // or else the end of one ("Popup/Ok").
  bool Click(const std::string& path);
  static GameObject* FindByPath(const std::string& path);

  // The selected object (a focused input field); pressing elsewhere clears it.
  GameObject* selected() const { return selected_.Get(); }
  void SetSelected(GameObject* object);
  // Text typed on the keyboard, for the focused input field (fed by the window backend).
  void TypeText(const std::string& text) { typed_ += text; }

 private:
  struct Hit {
    GameObject* object = nullptr;
    bool blocked = false;
    GameObject* target() const { return blocked ? nullptr : object; }
  };
  Hit TopHit(Vec2 screenPoint) const;
  void Press(PointerEventData& data, const Hit& hit);
  void Drag(PointerEventData& data);
  void Release(PointerEventData& data, const Hit& hit);
  void UpdateHover(PointerEventData& data, GameObject* over);
  void ProcessKeyboard();

  Engine& engine_;
  PointerEventData pointer_;
  Ref<GameObject> selected_;
  std::string typed_;
};

}  // namespace engine
