/*
 * Builds game objects that carry a RectTransform from the start, and finds the topmost canvas
 * above an object.
 */
#include "engine/ui/UiObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject* UiObject::Create(const std::string& name, GameObject* parent) {
  GameObject* object = GameObject::Create(name, parent);
  object->AddComponent<RectTransform>();
  return object;
}

GameObject* UiObject::CanvasRootOf(GameObject* object) {
  GameObject* root = nullptr;
  for (GameObject* o = object; o; o = o->parent()) {
    // Keeps climbing after a match, so with nested canvases the outermost one wins.
    if (o->GetComponent<Canvas>()) root = o;
  }
  return root;
}

}  // namespace engine
