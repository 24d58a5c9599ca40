#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ride/ParticleEffect.h"

// Names the parts of a garage bike model that its looks change: the decal, the key-chain holder
// and the three upgrade effects.
class BikeCustomGaraInfo : public engine::ComponentOf<BikeCustomGaraInfo> {
 public:
  void playParticelUpgrade();
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::GameObject> decal;
  engine::Ref<engine::GameObject> keyChain;
  engine::Ref<ParticleEffect> ParticleSystemUpgrade;
  engine::Ref<ParticleEffect> ParticleSystemUpgrade2;
  engine::Ref<ParticleEffect> ParticleSystemUpgrade3;
};
