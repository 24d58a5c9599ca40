/*
 * Each key press flips between HideAll, which disables graphics and records their objects, and
 * ShowAll, which enables them from that record and empties it. A scene load also empties the
 * record, through a subscription held between OnEnable and OnDisable.
 */
#include "core/ui/HideUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

void HideUI::OnEnable() {
  engine::Ref<HideUI> self(this);
  sceneLoadedId_ = engine::Engine::Current().scenes().sceneLoaded.Subscribe([self](engine::Scene&) {
    // The Ref guards against a call after this component is destroyed.
    if (self) self->objs.clear();
  });
}

void HideUI::OnDisable() {
  // The engine may already be gone here, and then there is nothing to unsubscribe from.
  if (engine::Engine* engine = engine::Engine::TryCurrent()) engine->scenes().sceneLoaded.Unsubscribe(sceneLoadedId_);
}

void HideUI::Update() {
  if (!engine::Engine::Current().input().GetKeyDown(kKey)) return;
  engine::Log::Info("Calling Hide UI");
  if (currentState) {
    HideAll();
  } else {
    ShowAll();
  }
}

void HideUI::HideAll() {
  for (engine::Graphic* graphic : gameObject()->GetComponentsInChildren<engine::Graphic>()) {
    graphic->SetEnabled(false);
    objs.emplace_back(graphic->gameObject());
  }
  currentState = false;
}

void HideUI::ShowAll() {
  for (const auto& object : objs) {
    // An object can be destroyed while hidden, which leaves an empty Ref in the list.
    if (!object) continue;
    for (engine::Graphic* graphic : object->GetComponentsInChildren<engine::Graphic>(true)) graphic->SetEnabled(true);
  }
  for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true)) text->SetEnabled(true);
  objs.clear();
  currentState = true;
}

}  // namespace Orvane
