#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

// Names the parts of a garage bike model that its looks change: the decal, the key-chain holder
// and the three upgrade effects.
class BikeCustomGaraInfo : public engine::ComponentOf<BikeCustomGaraInfo> {
 public:
  void playParticelUpgrade();
  void Refs(engine::RefVisitor& visit) override;

  engine::Ref<engine::GameObject> decal;
  engine::Ref<engine::GameObject> keyChain;
  engine::Ref<engine::ParticleSystem> ParticleSystemUpgrade;
  engine::Ref<engine::ParticleSystem> ParticleSystemUpgrade2;
  engine::Ref<engine::ParticleSystem> ParticleSystemUpgrade3;
};
