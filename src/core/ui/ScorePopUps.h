#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

namespace Orvane {

class ScoreAddUISpawner;
class ScoreNearMiss;

// The floating "+" labels an in-ride HUD raises for score, time and near misses: a pool of labels
// copied from one template, and the three anchors they rise from.
class ScorePopUps {
 public:
  // Puts a pool on holder and makes label its template: hidden, and back in the pool 1.5 s after it shows.
  static void MakePool(engine::GameObject* holder, engine::GameObject* label, engine::Ref<ScoreAddUISpawner>& pool,
                       engine::Ref<ScoreNearMiss>& labelTemplate);
  // The anchor of a side: -1 left, 0 centre, 1 right; none for any other.
  static engine::GameObject* Anchor(int dirIndex, const engine::Ref<engine::GameObject>& left,
                                    const engine::Ref<engine::GameObject>& center,
                                    const engine::Ref<engine::GameObject>& right);
  // Unless the HUD is hidden, a label of the pool rises and fades from the anchor (from where the pool had
  // it, without one), showing text in color.
  static void Spawn(const engine::GameObject& hud, ScoreAddUISpawner* pool, ScoreNearMiss* labelTemplate,
                    engine::GameObject* anchor, const std::string& text, const engine::Color& color);
};

}  // namespace Orvane
