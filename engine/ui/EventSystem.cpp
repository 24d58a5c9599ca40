/*
 * Turns the frame's pointer and keyboard input into calls on component handlers. Process finds the
 * topmost graphic under the pointer, then runs hover, press, drag and release in that order over
 * one PointerEventData, which carries the pressed and dragged objects from frame to frame. Click
 * sends a separate, simulated tap through the same Press and Release. Handlers are looked up from
 * the hit object up its parents and called through Execute, which allows for handlers that change
 * the object. Selection is kept here too, and decides which input field gets the typed text.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalker.h"

namespace engine {

namespace {

template <class Handler>
bool HasHandler(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) return true;
  }
  return false;
}

// The nearest object from `from` up the parent chain with an active handler.
template <class Handler>
GameObject* HandlerObject(GameObject* from) {
  for (GameObject* o = from; o; o = o->parent()) {
    if (HasHandler<Handler>(*o)) return o;
  }
  return nullptr;
}

// Calls every active handler on target (what names the call for the log when one throws).
// Handlers may destroy or deactivate anything.
template <class Handler, class Call>
void Execute(GameObject* target, std::string_view what, Call call) {
  if (!target) return;
  // Handlers can alter the component list, so the loop runs over Refs taken beforehand.
  std::vector<Ref<Component>> components;
  for (const auto& component : target->components()) components.emplace_back(component.get());
  for (const Ref<Component>& ref : components) {
    Component* component = ref.Get();
    auto* handler = dynamic_cast<Handler*>(component);
    // Checked just before each call, since an earlier handler may have disabled this component.
    if (handler && component->isActiveAndEnabled()) Guarded({what, target}, [&] { call(*handler); });
  }
}

// Returns the object that took the event, or null if none up the chain has an active handler, in
// which case nothing is called.
template <class Handler, class Call>
GameObject* ExecuteUp(GameObject* from, std::string_view what, Call call) {
  GameObject* target = HandlerObject<Handler>(from);
  Execute<Handler>(target, what, call);
  return target;
}

bool PathEndsWith(const GameObject& object, const std::string& path) {
  std::string full = object.Path();
  if (full.size() < path.size() || full.compare(full.size() - path.size(), path.size(), path) != 0) return false;
  // The match must begin at a whole name: "Panel/Ok" fits "Menu/Panel/Ok", but "Ok" does not fit
  // "Menu/BookOk".
  return full.size() == path.size() || full[full.size() - path.size() - 1] == '/';
}

GameObject* FindEndingWith(GameObject& object, const std::string& path) {
  // Children of an inactive object are inactive in the hierarchy as well, so the whole branch can
  // be skipped.
  if (!object.activeInHierarchy()) return nullptr;
  if (PathEndsWith(object, path)) return &object;
  for (size_t i = 0; i < object.childCount(); ++i) {
    if (GameObject* found = FindEndingWith(*object.GetChild(i), path)) return found;
  }
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

EventSystem& EventSystem::Current() { return Engine::Current().Get<EventSystem>(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
  std::vector<RaycastResult> results;
  std::vector<Canvas*> canvases = UiSystem::Current().ActiveCanvases();
  // Canvases are taken from last to first and each one's graphics are reversed below, so results
  // run from front to back and the first is the topmost.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    std::vector<RaycastResult> drawOrder;
    UiWalker::Walk(**canvas, [&](const UiVisit& visit) {
      if (!visit.group.blocksRaycasts) return;
      for (Graphic* graphic : visit.object.GetComponents<Graphic>()) {
        if (!graphic->enabled() || !graphic->raycastTarget) continue;
        if (visit.placed.Contains(screenPoint) && visit.InsideMasks(screenPoint)) {
          // Graphics with blocked input are listed too, so they still cover what lies behind them.
          drawOrder.push_back({&visit.object, graphic, visit.inputBlocked});
        }
      }
    });
    results.insert(results.end(), drawOrder.rbegin(), drawOrder.rend());
  }
  return results;
}

bool EventSystem::IsPointerOverUI() const { return !RaycastAll(engine_.input().PointerPosition()).empty(); }

EventSystem::Hit EventSystem::TopHit(Vec2 screenPoint) const {
  std::vector<RaycastResult> hits = RaycastAll(screenPoint);
  if (hits.empty()) return {};
  return {hits.front().gameObject, hits.front().inputBlocked};
}

void EventSystem::Process() {
  const Input& input = engine_.input();
  Vec2 position = input.PointerPosition();
  Hit hit = TopHit(position);
  // The movement must be worked out before the stored position is replaced.
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  pointer_.pointerCurrentRaycast = hit.object;
  UpdateHover(pointer_, hit.target());
  // Press comes before Release, so a tap that begins and ends within one frame still clicks.
  if (input.PointerPressedThisFrame()) Press(pointer_, hit);
  if (pointer_.pressed) Drag(pointer_);
  if (input.PointerReleasedThisFrame()) Release(pointer_, hit);
  ProcessKeyboard();
}

void EventSystem::Press(PointerEventData& data, const Hit& hit) {
  GameObject* over = hit.target();
  data.pressed = true;
  data.eligibleForClick = true;
  data.dragging = false;
  // Movement made before the button went down must not count as dragging.
  data.delta = {};
  data.pressPosition = data.position;
  data.rawPointerPress = over;
  // Pressing anywhere but on the selected object clears the selection, which is how an input field
  // loses focus to a click elsewhere.
  if (selected() && selected() != HandlerObject<IPointerClickHandler>(over)) SetSelected(nullptr);

  GameObject* pressed =
      ExecuteUp<IPointerDownHandler>(over, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // Without a down handler the press belongs to the click handler, so that Release can compare it
  // with the object under the pointer.
  if (!pressed) pressed = HandlerObject<IPointerClickHandler>(over);
  data.pointerPress = pressed;
  // The drag handler may be a different object from the pressed one, such as a scrolling parent
  // around a button.
  data.pointerDrag = HandlerObject<IDragHandler>(over);
}

void EventSystem::Drag(PointerEventData& data) {
  GameObject* dragged = data.pointerDrag.Get();
  if (!dragged) return;
  // Small movements remain a click. With a threshold of 5, moving from (0, 0) to (3, 4) is a
  // distance of exactly 5 and starts the drag.
  if (!data.dragging && Vec2::Distance(data.position, data.pressPosition) >= dragThreshold) {
    data.dragging = true;
    // Once dragging starts, this press can no longer end in a click, even if the pointer comes
    // back.
    data.eligibleForClick = false;
    Execute<IBeginDragHandler>(dragged, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // When another object takes over the drag, the pressed one gets its pointer up now; clearing
    // it keeps Release from sending a second one.
    if (data.pointerPress.Get() != dragged) {
      Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                                 [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.pointerPress = nullptr;
    }
  }
  if (data.dragging && !(data.delta == Vec2{})) {
    // The Ref is read again because the begin or up handlers may have destroyed the dragged
    // object.
    Execute<IDragHandler>(data.pointerDrag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::Release(PointerEventData& data, const Hit& hit) {
  GameObject* pressed = data.pointerPress.Get();
  Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickTarget = HandlerObject<IPointerClickHandler>(hit.target());
  // A click needs press and release to resolve to the same object, with no drag in between.
  if (pressed && pressed == clickTarget && data.eligibleForClick) {
    Execute<IPointerClickHandler>(clickTarget, "OnPointerClick",
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) {
    Execute<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  // The press state is cleared last, so the up, click and end drag handlers can still read it.
  data.pressed = false;
  data.eligibleForClick = false;
  data.dragging = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* over) {
  GameObject* previous = data.pointerEnter.Get();
  if (previous == over) return;
  GameObject* shared = nullptr;
  // Looks for the nearest ancestor of the old object that is or contains the new one. If the
  // pointer left for nothing, shared stays null and the whole old chain exits.
  for (GameObject* o = previous; o && over; o = o->parent()) {
    if (over == o || over->IsChildOf(o)) {
      shared = o;
      break;
    }
  }
  // Going from A/B/C to A/D, C and B exit and then D enters; A holds the pointer throughout and
  // hears nothing.
  for (GameObject* o = previous; o && o != shared; o = o->parent()) {
    Execute<IPointerExitHandler>(o, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  data.pointerEnter = over;
  for (GameObject* o = over; o && o != shared; o = o->parent()) {
    Execute<IPointerEnterHandler>(o, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

// Taps the centre of target as a user would, so whatever lies on top there receives the press,
// even when this returns false. It returns true only when the hit was target or something under
// it.
bool EventSystem::Click(GameObject* target) {
  if (!target || !target->activeInHierarchy()) {
    Log::Warning("[EventSystem] Cannot click " + (target ? target->Path() : std::string("a missing object")) +
                 ": it is not active");
    return false;
  }
  const auto* rect = target->GetComponent<RectTransform>();
  if (!rect) {
    Log::Warning("[EventSystem] Cannot click " + target->Path() + ": it has no rectangle");
    return false;
  }
  // The centre and the hit test depend on the layout, which may be out of date since the last
  // change.
  UiSystem::Current().UpdateCanvases();
  // A separate event record leaves the real pointer's press, drag and hover state untouched.
  PointerEventData tap;
  tap.pointerId = -1;
  tap.position = rect->worldCenter();
  Hit hit = TopHit(tap.position);
  tap.pointerCurrentRaycast = hit.object;
  Press(tap, hit);
  Release(tap, hit);
  // Landing on a child counts, such as the label inside a button.
  bool reached = hit.target() && (hit.object == target || hit.object->IsChildOf(target));
  if (!reached) {
    std::string landed = hit.object ? hit.object->Path() + (hit.blocked ? " (blocked)" : "") : "nothing";
    Log::Warning("[EventSystem] Click on " + target->Path() + " landed on " + landed);
  }
  return reached;
}

bool EventSystem::Click(const std::string& path) {
  GameObject* target = FindByPath(path);
  if (!target) {
    Log::Warning("[EventSystem] Cannot click " + path + ": no active object has that path");
    return false;
  }
  return Click(target);
}

GameObject* EventSystem::FindByPath(const std::string& path) {
  // An exact path wins; otherwise the scenes are searched depth first for the first active object
  // whose path ends with the given one.
  if (GameObject* found = GameObject::Find(path)) return found;
  for (Scene* scene : Engine::Current().scenes().AllScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (GameObject* found = FindEndingWith(*root, path)) return found;
    }
  }
  return nullptr;
}

void EventSystem::SetSelected(GameObject* object) {
  GameObject* previous = selected();
  if (previous == object) return;
  // Stored before the callbacks, so OnDeselect and OnSelect already see the new selection.
  selected_ = object;
  if (previous) {
    for (Selectable* s : previous->GetComponents<Selectable>()) {
      Guarded({"OnDeselect", previous}, [s] { s->OnDeselect(); });
    }
  }
  if (object) {
    for (Selectable* s : object->GetComponents<Selectable>()) {
      Guarded({"OnSelect", object}, [s] { s->OnSelect(); });
    }
  }
}

void EventSystem::ProcessKeyboard() {
  // Typed text is taken even when no field is focused; otherwise it would pile up and land in the
  // next field selected.
  std::string typed = std::move(typed_);
  typed_.clear();
  GameObject* focused = selected();
  auto* field = focused ? focused->GetComponent<InputField>() : nullptr;
  if (!field || !field->isActiveAndEnabled()) return;
  const Input& input = engine_.input();
  // Text goes in before the keys are handled, so Backspace in the same frame removes from the new
  // text and Return leaves the field with everything entered.
  if (!typed.empty()) field->Type(typed);
  if (input.GetKeyDown("Backspace")) field->Backspace();
  if (input.GetKeyDown("Return")) SetSelected(nullptr);
}

}  // namespace engine
