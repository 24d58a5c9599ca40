#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

// Plays its clip through the audio controller on the audio source of its object.
class SoundFx : public engine::ComponentOf<SoundFx> {
 public:
  engine::Ref<engine::AudioSource> m_AudioSource;
  engine::AudioClipPtr soundClip;

  void Awake() override;
  void PlaySound();

  void Refs(engine::RefVisitor& visit) override { visit(m_AudioSource); }
};
