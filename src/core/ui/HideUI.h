#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Scene;
}

namespace Orvane {

// A debug switch: the P key hides every image and text under this object, and shows them again.
class HideUI : public engine::ComponentOf<HideUI> {
 public:
  static constexpr const char* kKey = "P";

  // The UI is shown.
  bool currentState = true;
  // The objects whose images and texts were switched off.
  std::vector<engine::Ref<engine::GameObject>> objs;
  void Refs(engine::RefVisitor& visit) override { visit(objs); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HideAll();
  void ShowAll();

  engine::Event<engine::Scene&>::Id sceneLoadedId_ = 0;
};

}  // namespace Orvane
