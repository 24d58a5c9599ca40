#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Orvane {

// The tracking-permission step of other platforms; here it only waits a moment.
class ATTHelper : public engine::ComponentOf<ATTHelper> {
 public:
  bool checkAtAwake = false;

  void Awake() override;

 private:
  engine::Routine CheckATT();
};

}  // namespace Orvane
