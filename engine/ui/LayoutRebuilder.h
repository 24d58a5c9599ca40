#pragma once

namespace engine {

class GameObject;

// Lays out a UI subtree: every content-size fitter (children before parents), then every
// layout group (parents before children), over the active objects.
class LayoutRebuilder {
 public:
  static void Rebuild(GameObject& root);

 private:
  static void FitSizes(GameObject& object);
  static void PlaceChildren(GameObject& object);
};

}  // namespace engine
