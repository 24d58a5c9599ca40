#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace Orvane {

// A row of star images: the first `stars` lit, the rest dim.
class Stars : public engine::ComponentOf<Stars> {
 public:
  std::vector<engine::Ref<engine::Image>> star;
  std::string starOn;
  std::string starOff;

  void SetStars(int stars);
  void Refs(engine::RefVisitor& visit) override { visit(star); }
};

}  // namespace Orvane
