#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Orvane {

// The boot splash: fills its bar while it loads the main scene in place of the boot scene.
class UILoadingSplash : public engine::ComponentOf<UILoadingSplash> {
 public:
  engine::Ref<engine::Image> imgFill;
  float timeWait = 4.5f;
  std::string startScene = "1_MainScene";

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadStartScene();
};

}  // namespace Orvane
