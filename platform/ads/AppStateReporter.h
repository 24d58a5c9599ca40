#pragma once
#include "engine/core/Component.h"

namespace platform {

// Tells the local ad network when the app goes to the background and comes back.
class AppStateReporter : public engine::ComponentOf<AppStateReporter> {
 public:
  void OnApplicationPause(bool paused) override;
};

}  // namespace platform
