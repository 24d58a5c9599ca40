/*
 * Creates canvases and keeps their rectangle matched to the screen. Awake registers the canvas
 * with the UI system and fits it right away, and the destructor takes it off again. Fitting puts
 * the scale on the transform and sizes the rectangle in canvas units, so the two together cover
 * the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Canvas* Canvas::Create(const std::string& name) {
  BuildScope scope;
  GameObject* object = GameObject::Create(name);
  // The rectangle and scaler are added before the canvas because its Awake calls FitToScreen,
  // which looks for both.
  object->AddComponent<RectTransform>();
  object->AddComponent<CanvasScaler>();
  return object->AddComponent<Canvas>();
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

void Canvas::FitToScreen(Vec2 screenSize) {
  RectTransform* rect = rectTransform();
  if (!rect) return;
  const auto* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler ? scaler->ScaleFactor(screenSize) : 1.0f;
  transform().localScale = {scaleFactor_, scaleFactor_, 1};
  // A 3840x2160 screen with a 1920x1080 reference has factor 2, so the rectangle is 1920x1080
  // units, centred at pixel (1920, 1080).
  Vec2 size = screenSize / scaleFactor_;
  if (rect->sizeDelta() == size && rect->anchoredPosition() == screenSize * 0.5f) return;
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(screenSize * 0.5f);
}

void Canvas::ForceUpdateCanvases() { UiSystem::Current().UpdateCanvases(); }

Canvas::~Canvas() {
  // A canvas that never woke was not registered, and the engine may already be gone.
  Engine* engine = Engine::TryCurrent();
  if (registered_ && engine) engine->Get<UiSystem>().RemoveCanvas(this);
}

void Canvas::Awake() {
  UiSystem& ui = UiSystem::Current();
  ui.AddCanvas(this);
  registered_ = true;
  FitToScreen(ui.screenSize());
}

}  // namespace engine
