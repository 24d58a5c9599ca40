#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"

class ParticleEffect;

enum class ParticleType { BikeRub = 0, BikeUnlock = 1, BikeUpgrade = 2, FireworkWin = 3 };

// Plays pooled particle effects by type. A second manager destroys itself.
class ParticleManager : public engine::ComponentOf<ParticleManager> {
 public:
  struct Entry {
    ParticleType type;
    engine::Ref<ParticleEffect> effect;
  };

  static ParticleManager* Instance() { return instance_.Get(); }

  engine::Ref<engine::GameObject> Holder;
  std::vector<Entry> particles;

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void PlayParticle(ParticleType type, const engine::Vec3& position);
  // Stops every copy of the type, the waiting ones and those still playing.
  void StopParticle(ParticleType type);

 private:
  struct Playing {
    engine::Ref<ParticleEffect> effect;
    engine::RoutineHandle returnTimer;
  };

  ParticleEffect* TakeCopy(ParticleType type);
  engine::Routine ReturnAfter(ParticleType type, engine::Ref<ParticleEffect> effect, float seconds);
  void ReturnToPool(ParticleType type, ParticleEffect* effect);

  std::map<ParticleType, engine::Ref<ParticleEffect>> templates_;
  std::map<ParticleType, std::vector<engine::Ref<ParticleEffect>>> pools_;
  std::map<ParticleType, std::vector<Playing>> playing_;
  static inline engine::Ref<ParticleManager> instance_;
};

const char* ParticleTypeName(ParticleType type);
