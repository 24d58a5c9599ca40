#include "core/pool/SoundDespawner.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float kReturnMargin = 0.1f;
}

void SoundDespawner::SetLifeTime() {
  auto* source = gameObject()->GetComponentInParent<engine::AudioSource>();
  clip = source ? source->clip() : nullptr;
  // Without a clip the player still goes back to its pool.
  lifeTime = clip ? clip->length() : 0;
  StartRoutine(Despawn(lifeTime + kReturnMargin));
}
