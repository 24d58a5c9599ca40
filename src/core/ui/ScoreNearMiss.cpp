/*
 * Shows a pooled label by placing it and starting two tweens of equal length, one for its height
 * and one for its alpha. Both are killed when the label is disabled or destroyed.
 */
#include "core/ui/ScoreNearMiss.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace Orvane {

void ScoreNearMiss::Awake() {
  if (!text) text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
}

void ScoreNearMiss::OnDisable() { StopTweens(); }

void ScoreNearMiss::OnDestroy() { StopTweens(); }

void ScoreNearMiss::StopTweens() {
  rise_.Kill();
  fade_.Kill();
}

void ScoreNearMiss::Show(const engine::Vec3& anchor, const std::string& label, const engine::Color& color) {
  // A reused label may still have tweens from its last showing, which would fight the new ones
  // over position and alpha.
  StopTweens();
  transform().SetPosition(anchor);
  // Read after the world position is set, since the rise works in local space: a local y of 50
  // climbs to 250.
  engine::Vec3 start = transform().localPosition;
  engine::Ref<engine::GameObject> object(gameObject());
  engine::Ref<engine::Text> shown(text);
  if (engine::Text* t = shown.Get()) {
    t->text = label;
    // Alpha goes back to 1 because the previous fade may have left it at 0.
    t->color = {color.r, color.g, color.b, 1};
  }
  auto& tweens = engine::Engine::Current().Get<engine::TweenManager>();
  rise_ = tweens
              .TweenFloat(start.y, start.y + kRise, kRiseSeconds,
                          [object, start](float y) {
                            if (object) object->transform().localPosition = {start.x, y, start.z};
                          })
              .SetTarget(this);
  fade_ = tweens
              .TweenFloat(1, 0, kRiseSeconds,
                          [shown](float alpha) {
                            if (engine::Text* t = shown.Get()) t->color.a = alpha;
                          })
              .SetTarget(this);
}

}  // namespace Orvane
