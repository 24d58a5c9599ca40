#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleQuad.h"

namespace engine {

// World: particles stay where they were emitted while the emitter moves on. Local: they move with it.
enum class ParticleSpace { World, Local };

// An emitter on an object and its particles (see ParticleEmitter), simulated in game time and drawn in the
// world.
class ParticleSystem : public ComponentOf<ParticleSystem>, public ParticleEmitter {
 public:
  ParticleSpace simulationSpace = ParticleSpace::World;
  ParticleBlend blend = ParticleBlend::Additive;

  // Starts emitting from the start of a cycle; particles still alive stay.
  void Play();

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  // Appends the live particles as the renderer draws them, in world space.
  void AppendQuads(std::vector<ParticleQuad>& out) const;
};

}  // namespace engine
