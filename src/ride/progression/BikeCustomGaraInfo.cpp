/*
 * Plays whichever upgrade effects are set, and passes every reference to the visitor, so a
 * reference field added to the class belongs in Refs too.
 */
#include "ride/progression/BikeCustomGaraInfo.h"

void BikeCustomGaraInfo::playParticelUpgrade() {
  for (const auto& effect : {ParticleSystemUpgrade, ParticleSystemUpgrade2, ParticleSystemUpgrade3}) {
    if (effect) effect->Play();
  }
}

void BikeCustomGaraInfo::Refs(engine::RefVisitor& visit) {
  visit(decal);
  visit(keyChain);
  visit(ParticleSystemUpgrade);
  visit(ParticleSystemUpgrade2);
  visit(ParticleSystemUpgrade3);
}
