#pragma once
#include <string>

#include "core/pool/PoolObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"

namespace Orvane {

// A floating "+" label of the in-ride HUD, taken from the HUD's pool.
class ScoreNearMiss : public engine::ComponentOf<ScoreNearMiss, PoolObject> {
 public:
  // The height a label rises over its life, in canvas units.
  static constexpr float kRise = 200;
  static constexpr float kRiseSeconds = 1;

  engine::Ref<engine::Text> text;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Refs(engine::RefVisitor& visit) override { visit(text); }

  // Puts the label at its anchor with its text and colour, then lets it rise and fade.
  void Show(const engine::Vec3& anchor, const std::string& label, const engine::Color& color);

 private:
  void StopTweens();

  engine::TweenHandle rise_;
  engine::TweenHandle fade_;
};

}  // namespace Orvane
