/*
 * Sets up and feeds the pool of floating labels. MakePool comes first and fills the pool and
 * template references; Spawn then takes both, with the anchor that Anchor picked for a side. No
 * state is kept here, so the caller holds the references between calls.
 */
#include "core/ui/ScorePopUps.h"

#include <optional>

#include "core/ui/ScoreAddUISpawner.h"
#include "core/ui/ScoreAddUiDespawner.h"
#include "core/ui/ScoreNearMiss.h"
#include "engine/core/GameObject.h"

namespace Orvane {

void ScorePopUps::MakePool(engine::GameObject* holder, engine::GameObject* label, engine::Ref<ScoreAddUISpawner>& pool,
                           engine::Ref<ScoreNearMiss>& labelTemplate) {
  // With either object missing, pool and labelTemplate stay as they were; Spawn does nothing if
  // they are null.
  if (!holder || !label) return;
  auto* spawner = holder->AddComponent<ScoreAddUISpawner>();
  spawner->PoolHolder = engine::Ref<engine::GameObject>(holder);
  pool = engine::Ref<ScoreAddUISpawner>(spawner);
  auto* popUp = label->AddComponent<ScoreNearMiss>();
  popUp->text = engine::Ref<engine::Text>(label->GetComponent<engine::Text>());
  auto* returner = label->AddComponent<ScoreAddUiDespawner>();
  // The returner needs the label component, so that one is added first.
  returner->parent = engine::Ref<ScoreNearMiss>(popUp);
  returner->spawner = engine::Ref<Spawner<ScoreNearMiss>>(spawner);
  // The template is only a source for copies and stays hidden itself.
  label->SetActive(false);
  labelTemplate = engine::Ref<ScoreNearMiss>(popUp);
}

engine::GameObject* ScorePopUps::Anchor(int dirIndex, const engine::Ref<engine::GameObject>& left,
                                        const engine::Ref<engine::GameObject>& center,
                                        const engine::Ref<engine::GameObject>& right) {
  switch (dirIndex) {
    case -1:
      return left.Get();
    case 0:
      return center.Get();
    case 1:
      return right.Get();
    default:
      return nullptr;
  }
}

void ScorePopUps::Spawn(const engine::GameObject& hud, ScoreAddUISpawner* pool, ScoreNearMiss* labelTemplate,
                        engine::GameObject* anchor, const std::string& text, const engine::Color& color) {
  if (!hud.activeInHierarchy() || !pool || !labelTemplate) return;
  ScoreNearMiss* made = pool->Spawn(labelTemplate, std::nullopt);
  if (!made) return;
  // Anchor gives null for a side outside -1 to 1; the label then rises from where it already is.
  made->Show(anchor ? anchor->transform().position() : made->transform().position(), text, color);
}

}  // namespace Orvane
