#pragma once
#include <map>
#include <vector>

#include "core/pool/Singleton.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"

namespace engine {
class ParticleSystem;
}

enum class ParticleType { BikeRub = 0, BikeUnlock = 1, BikeUpgrade = 2, FireworkWin = 3 };

// Plays pooled particle effects by type. A second manager destroys itself.
class ParticleManager : public Orvane::Singleton<ParticleManager> {
 public:
  struct Entry {
    ParticleType type;
    engine::Ref<engine::ParticleSystem> effect;
  };

  engine::Ref<engine::GameObject> Holder;
  std::vector<Entry> particles;

  void Awake() override;
  void Refs(engine::RefVisitor& visit) override;

  void PlayParticle(ParticleType type, const engine::Vec3& position);
  // Stops every copy of the type, the waiting ones and those still playing.
  void StopParticle(ParticleType type);
  // Adds a copy to the type's pool; a type not known yet takes the copy as its template too.
  void RegisterParticle(ParticleType type, engine::ParticleSystem* copy);

 private:
  struct Playing {
    engine::Ref<engine::ParticleSystem> effect;
    engine::RoutineHandle returnTimer;
  };

  engine::ParticleSystem* TakeCopy(ParticleType type);
  engine::Routine ReturnAfter(ParticleType type, engine::Ref<engine::ParticleSystem> effect, float seconds);
  void ReturnToPool(ParticleType type, engine::ParticleSystem* effect);

  std::map<ParticleType, engine::Ref<engine::ParticleSystem>> templates_;
  std::map<ParticleType, std::vector<engine::Ref<engine::ParticleSystem>>> pools_;
  std::map<ParticleType, std::vector<Playing>> playing_;
};

const char* ParticleTypeName(ParticleType type);
