#pragma once
#include <vector>

#include "core/audio/Sound.h"
#include "core/pool/SoundCtr.h"
#include "core/pool/SoundSpawner.h"
#include "engine/core/Component.h"

// Plays the one-shot effects by id: each id has its own pool and template, at the same index.
class SoundController : public engine::ComponentOf<SoundController> {
 public:
  static SoundController* Instance() { return instance_.Get(); }

  // Parent whose children are the pools, in Sound order.
  engine::Ref<engine::GameObject> SpawnerTrans;
  // Parent whose children are the sound templates, in Sound order.
  engine::Ref<engine::GameObject> TemplatesTrans;
  std::vector<engine::Ref<SoundSpawner>> Spawners;
  std::vector<engine::Ref<SoundCtr>> SoundCtrs;

  void Awake() override;
  void OnDestroy() override;

  void PlaySound(Sound name);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void InitController();
  // Every button in the loaded scenes, shown or not, clicks.
  void SetSoundButtons();

  static inline engine::Ref<SoundController> instance_;
};
