#pragma once
#include <vector>

#include "core/audio/Sound.h"
#include "core/pool/SoundCtr.h"
#include "core/pool/SoundSpawner.h"
#include "core/pool/StaticInstance.h"

// Plays the one-shot effects by id: each id has its own pool and template, at the same index.
// The newest one made is the Instance; its object survives scene loads.
class SoundController : public Orvane::StaticInstance<SoundController> {
 public:
  // Parent whose children are the pools, in Sound order.
  engine::Ref<engine::GameObject> SpawnerTrans;
  // Parent whose children are the sound templates, in Sound order.
  engine::Ref<engine::GameObject> TemplatesTrans;
  std::vector<engine::Ref<SoundSpawner>> Spawners;
  std::vector<engine::Ref<SoundCtr>> SoundCtrs;

  void Awake() override;

  void PlaySound(Sound name);

  void Refs(engine::RefVisitor& visit) override;

 private:
  void InitController();
  // Every button in the loaded scenes, shown or not, clicks.
  void SetSoundButtons();

  long lastClickFrame_ = -1;
};
