/*
 * Gives the UI tests a running engine with one canvas, helpers that build boxes on it, and a
 * simulated pointer. Press, MoveTo and Release take canvas points, convert them to screen points,
 * queue the input and step one frame, so its effects can be checked as soon as they return. The
 * two recorder components turn the pointer events they receive into strings in a log that the test
 * owns, and several recorders can share one log to show the order between objects.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"

namespace uitest {

using engine::GameObject;
using engine::Vec2;

// Writes every pointer event it receives into a shared log as "event:object".
class EventRecorder : public engine::ComponentOf<EventRecorder>,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
 public:
  // The log is borrowed, so it has to outlive the component.
  explicit EventRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
  void OnDrag(engine::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Note("end"); }
  void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }

 private:
  // A press on an object named Card is logged as "down:Card".
  void Note(const std::string& what) { log_->push_back(what + ":" + gameObject()->name()); }
  std::vector<std::string>* log_;
};

// Records presses and clicks only: an object that cannot be dragged.
class PressRecorder : public engine::ComponentOf<PressRecorder>,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
 public:
  explicit PressRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }

 private:
  // Same format as EventRecorder, so both kinds can write to one log and be compared together.
  void Note(const std::string& what) { log_->push_back(what + ":" + gameObject()->name()); }
  std::vector<std::string>* log_;
};

// An engine with one 1920x1080 canvas (scale 1: canvas point (0, 0) is screen (960, 540)).
class UiTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // A centred-anchor box at pos (canvas units from the parent's centre) with a white image.
  GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, bool image = true) {
    // Without a parent the box goes directly on the canvas.
    GameObject* object = engine::UiObject::Create(name, parent ? parent : root());
    auto* rect = object->GetComponent<engine::RectTransform>();
    // With both anchors at one point the size delta is the box's actual size; it would be added to
    // the parent's size if the anchors were stretched.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    if (image) object->AddComponent<engine::Image>();
    return object;
  }
  GameObject* root() { return canvas->gameObject(); }
  // Adds half of 1920 x 1080; this holds just while the canvas scale is 1.
  static Vec2 Screen(Vec2 canvasPoint) { return canvasPoint + Vec2{960, 540}; }

  void Press(Vec2 canvasPoint) {
    // The input is given before the step, so the frame that follows is the one that handles it.
    eng.input().PointerDown(Screen(canvasPoint));
    eng.Step(kFrame);
  }
  void MoveTo(Vec2 canvasPoint) {
    eng.input().PointerMove(Screen(canvasPoint));
    eng.Step(kFrame);
  }
  void Release(Vec2 canvasPoint) {
    eng.input().PointerUp(Screen(canvasPoint));
    eng.Step(kFrame);
  }
  void Tap(Vec2 canvasPoint) {
    // Press and release fall in two successive frames at the same point, so no drag starts.
    Press(canvasPoint);
    Release(canvasPoint);
  }

  // Must stay declared before canvas: members are initialised in order, so the engine exists when
  // Canvas::Create runs.
  engine::Engine eng;
  engine::Canvas* canvas = engine::Canvas::Create("Canvas");
};

}  // namespace uitest
