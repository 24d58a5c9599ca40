#include "ride/progression/BikeCustomGaraInfo.h"

void BikeCustomGaraInfo::playParticelUpgrade() {
  for (const auto& effect : {ParticleSystemUpgrade, ParticleSystemUpgrade2, ParticleSystemUpgrade3}) {
    if (effect) effect->Play();
  }
}

void BikeCustomGaraInfo::OnCloned(const engine::CloneMap& map) {
  map.Remap(decal);
  map.Remap(keyChain);
  map.Remap(ParticleSystemUpgrade);
  map.Remap(ParticleSystemUpgrade2);
  map.Remap(ParticleSystemUpgrade3);
}
