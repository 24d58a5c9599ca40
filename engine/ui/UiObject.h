#pragma once
#include <string>

namespace engine {

class GameObject;

// Makes UI objects: game objects with a rectangle.
class UiObject {
 public:
  static GameObject* Create(const std::string& name, GameObject* parent);
  // The root canvas object above object (object itself when it is one), or null.
  static GameObject* CanvasRootOf(GameObject* object);
};

}  // namespace engine
