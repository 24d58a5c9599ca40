#pragma once
#include <initializer_list>

#include "ride/ParticleManager.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Scene;
}  // namespace engine

// The looks of the game's particle effects, made in code, and the manager that plays them in a scene.
namespace ParticleLooks {

// The template the particle manager copies for a type, made under parent.
engine::ParticleSystem* Build(ParticleType type, engine::GameObject* parent);
// Adds a particle manager to the scene, with the templates of the types it plays there, kept inactive
// beside it.
ParticleManager* AddManager(engine::Scene& scene, std::initializer_list<ParticleType> types);
// Flakes falling round the rider, from a box ahead of and above the object the system sits on.
void Snow(engine::ParticleSystem& system);
// A short shower of sparkles rising round the bike on the garage stand.
void UpgradeSparkle(engine::ParticleSystem& system);

}  // namespace ParticleLooks
