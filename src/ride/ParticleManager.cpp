/*
 * Plays effects from per-type pools of copies. PlayParticle takes a waiting copy or clones the
 * template, places and starts it, and lists it in playing_ with a timer. The timer, or
 * StopParticle before it, sends the copy through ReturnToPool, which moves it from playing_ back
 * to pools_. A copy handed out is therefore in playing_ and not in the pool until it is returned.
 */
#include "ride/ParticleManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

const char* ParticleTypeName(ParticleType type) {
  switch (type) {
    case ParticleType::BikeRub: return "BikeRub";
    case ParticleType::BikeUnlock: return "BikeUnlock";
    case ParticleType::BikeUpgrade: return "BikeUpgrade";
    case ParticleType::FireworkWin: return "FireworkWin";
  }
  return "";
}

void ParticleManager::Awake() {
  Singleton::Awake();
  if (!IsInstance()) return;
  // When two entries share a type, the later one becomes the template.
  for (const Entry& entry : particles) templates_[entry.type] = entry.effect;
}

void ParticleManager::Refs(engine::RefVisitor& visit) {
  visit(Holder);
  for (Entry& entry : particles) visit(entry.effect);
}

void ParticleManager::PlayParticle(ParticleType type, const engine::Vec3& position) {
  engine::ParticleSystem* effect = TakeCopy(type);
  if (!effect) {
    engine::Log::Warning(std::string("Particle '") + ParticleTypeName(type) + "' not found.");
    return;
  }
  effect->transform().SetPosition(position);
  effect->gameObject()->SetActive(true);
  effect->Play();
  engine::Ref<engine::ParticleSystem> ref(effect);
  // The wait covers the emission and the longest-lived particle: a duration of 1 and a maximum
  // lifetime of 2 return the copy after 3 seconds, so the last particles are not cut off.
  engine::RoutineHandle timer = StartRoutine(ReturnAfter(type, ref, effect->duration + effect->startLifetime.max));
  playing_[type].push_back({ref, timer});
}

engine::ParticleSystem* ParticleManager::TakeCopy(ParticleType type) {
  auto found = templates_.find(type);
  // A type without a live template yields nothing, even if copies wait in its pool.
  if (found == templates_.end() || !found->second) return nullptr;
  auto& pool = pools_[type];
  // Copies destroyed while they waited are dropped first, so the front of the pool is a live one.
  std::erase_if(pool, [](const engine::Ref<engine::ParticleSystem>& e) { return !e; });
  if (!pool.empty()) {
    engine::ParticleSystem* reused = pool.front().Get();
    pool.erase(pool.begin());
    return reused;
  }
  engine::GameObject* copy = engine::GameObject::Instantiate(*found->second->gameObject(), Holder.Get());
  return copy->GetComponent<engine::ParticleSystem>();
}

engine::Routine ParticleManager::ReturnAfter(ParticleType type, engine::Ref<engine::ParticleSystem> effect,
                                             float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // The copy may have been destroyed during the wait; the reference is then empty and nothing is
  // returned.
  if (effect) ReturnToPool(type, effect.Get());
}

void ParticleManager::ReturnToPool(ParticleType type, engine::ParticleSystem* effect) {
  effect->Clear();
  effect->gameObject()->SetActive(false);
  std::erase_if(playing_[type], [effect](const Playing& p) { return !p.effect || p.effect.Get() == effect; });
  pools_[type].emplace_back(effect);
}

void ParticleManager::StopParticle(ParticleType type) {
  for (auto& waiting : pools_[type]) {
    if (waiting && waiting->isPlaying()) waiting->Stop();
  }
  // ReturnToPool erases from playing_[type], so the loop walks a copy of the list to keep its
  // iterators valid.
  std::vector<Playing> stillPlaying = playing_[type];
  for (Playing& p : stillPlaying) {
    if (!p.effect) continue;
    // The timer has to end here; left running, it would return the copy a second time, perhaps in
    // the middle of its next use.
    StopRoutine(p.returnTimer);
    p.effect->Stop();
    ReturnToPool(type, p.effect.Get());
  }
}

void ParticleManager::RegisterParticle(ParticleType type, engine::ParticleSystem* copy) {
  if (!copy) return;
  if (!templates_[type]) templates_[type] = engine::Ref<engine::ParticleSystem>(copy);
  pools_[type].emplace_back(copy);
}
