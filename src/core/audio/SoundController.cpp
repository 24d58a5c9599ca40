/*
 * Plays one-shot effects from pools. Awake gathers pools and templates from the children of two
 * parent objects and subscribes a click to the buttons it finds. PlaySound then uses the sound's
 * id as index into both lists, spawns a player, sets its volume and hands it to its despawner.
 */
#include "core/audio/SoundController.h"

#include <optional>

#include "core/audio/PlayerVolume.h"
#include "core/pool/SoundDespawner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

void SoundController::Awake() {
  StaticInstance::Awake();
  engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
  InitController();
  SetSoundButtons();
}

void SoundController::InitController() {
  Spawners.clear();
  SoundCtrs.clear();
  if (SpawnerTrans) {
    // A child without the component still takes a place in the list, so the entries after it keep
    // the index of their sound.
    for (const auto& child : SpawnerTrans->children()) Spawners.emplace_back(child->GetComponent<SoundSpawner>());
  }
  if (TemplatesTrans) {
    for (const auto& child : TemplatesTrans->children()) SoundCtrs.emplace_back(child->GetComponent<SoundCtr>());
  }
}

void SoundController::SetSoundButtons() {
  // The handlers hold a reference instead of this object, so a button that outlives the controller
  // clicks silently.
  engine::Ref<SoundController> self(this);
  for (engine::Button* button : engine::GameObject::FindObjectsOfType<engine::Button>(true)) {
    button->onClick.Subscribe([self] {
      if (SoundController* controller = self.Get()) controller->PlaySound(Sound::CLick);
    });
  }
}

void SoundController::PlaySound(Sound name) {
  // A press clicks once, though both the global listener and the button's own effect ask.
  if (name == Sound::CLick) {
    long frame = engine::Time::frameCount();
    if (frame == lastClickFrame_) return;
    lastClickFrame_ = frame;
  }
  const size_t index = static_cast<size_t>(name);
  // Both lists must reach the index: HornBOT, 24, needs 25 entries in each.
  if (Spawners.size() < index + 1 || SoundCtrs.size() < index + 1) {
    engine::Log::Warning("Not enough Spawner / SoundCtr");
    return;
  }
  SoundSpawner* pool = Spawners[index].Get();
  SoundCtr* player = pool ? pool->Spawn(SoundCtrs[index].Get(), std::nullopt) : nullptr;
  if (!player) return;
  player->SetVolume(PlayerSoundVolume());
  if (auto* returner = player->GetComponent<SoundDespawner>()) {
    // The player and its pool are filled in first, so the despawner has both when its life time is
    // set.
    returner->parent = player;
    returner->spawner = pool;
    returner->SetLifeTime();
  }
}

void SoundController::Refs(engine::RefVisitor& visit) {
  visit(SpawnerTrans);
  visit(TemplatesTrans);
  visit(Spawners);
  visit(SoundCtrs);
}
