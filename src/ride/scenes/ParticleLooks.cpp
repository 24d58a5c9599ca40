#include "ride/scenes/ParticleLooks.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/render/ParticleSystem.h"

namespace ParticleLooks {
namespace {

using engine::Color;
using engine::ColorGradient;
using engine::ParticleSystem;

constexpr engine::Vec3 kGravity{0, -9.81f, 0};

// The colour kept, the alpha falling to nothing over the last part of the life.
ColorGradient FadeOut(float fadeFrom) {
  return {{{0, Color::White()}, {fadeFrom, Color::White()}, {1, Color::White().WithAlpha(0)}}};
}

// Hot orange-yellow sparks thrown back and a little up off the road edge, falling as they cool.
void RubSparks(ParticleSystem& p) {
  p.duration = 0.5f;
  p.rateOverTime = 30;
  p.bursts = {{0, 26}};  // most at the scrape: the bike soon leaves the place where the sparks are thrown
  p.startLifetime = {0.25f, 0.55f};
  p.startSpeed = {4, 9};
  p.startSize = {0.05f, 0.11f};
  p.startColors = {{1, 0.85f, 0.35f}, {1, 0.6f, 0.12f}, {1, 0.95f, 0.6f}};
  p.coneAngle = 28;
  p.gravity = kGravity;
  p.sizeAtEnd = 0.4f;
  p.colorOverLife = {{{0, Color::White()}, {0.5f, {1, 0.7f, 0.4f}}, {1, Color(1, 0.3f, 0.1f, 0)}}};
  p.maxParticles = 64;
  p.transform().SetLocalEulerAngles({-20, 180, 0});  // +z points back along the road and a little up
}

// A round burst high over the roadside in bright colours, falling and fading; blended over the sky
// rather than added to it, so the colours hold on a bright day.
void Firework(ParticleSystem& p) {
  p.duration = 0.2f;
  p.rateOverTime = 0;
  p.bursts = {{0, 70}};
  p.shapeCenter = {0, 9, 0};
  p.coneAngle = 180;
  p.startLifetime = {1.0f, 1.5f};
  p.startSpeed = {6, 9};
  p.startSize = {0.6f, 0.9f};
  p.startColors = {{1, 0.3f, 0.3f}, {0.4f, 1, 0.4f}, {0.4f, 0.6f, 1}, {1, 0.9f, 0.3f}, {1, 0.4f, 1}};
  p.gravity = {0, -4, 0};
  p.sizeAtEnd = 0.5f;
  p.colorOverLife = FadeOut(0.55f);
  p.blend = engine::ParticleBlend::Alpha;
  p.maxParticles = 70;
}

// A ring of light bursting up round the bike as it is bought.
void UnlockBurst(ParticleSystem& p) {
  p.duration = 0.6f;
  p.rateOverTime = 40;
  p.bursts = {{0, 40}};
  p.coneAngle = 80;
  p.startLifetime = {0.7f, 1.1f};
  p.startSpeed = {1.5f, 3};
  p.startSize = {0.06f, 0.12f};
  p.startColors = {{1, 0.85f, 0.3f}, {1, 1, 0.8f}};
  p.gravity = {0, -1.5f, 0};
  p.colorOverLife = FadeOut(0.4f);
  p.maxParticles = 80;
  p.transform().SetLocalEulerAngles({-90, 0, 0});  // +z points up
}

}  // namespace

ParticleSystem* Build(ParticleType type, engine::GameObject* parent) {
  auto* system = engine::GameObject::Create(ParticleTypeName(type), parent)->AddComponent<ParticleSystem>();
  switch (type) {
    case ParticleType::BikeRub:
      RubSparks(*system);
      break;
    case ParticleType::FireworkWin:
      Firework(*system);
      break;
    case ParticleType::BikeUnlock:
      UnlockBurst(*system);
      break;
    case ParticleType::BikeUpgrade:
      UpgradeSparkle(*system);
      break;
  }
  return system;
}

ParticleManager* AddManager(engine::Scene& scene, std::initializer_list<ParticleType> types) {
  engine::GameObject* root = engine::GameObject::CreateIn(scene, "ParticleManager");
  auto* manager = root->AddComponent<ParticleManager>();
  manager->Holder = engine::Ref<engine::GameObject>(engine::GameObject::Create("Holder", root));
  engine::GameObject* templates = engine::GameObject::Create("Templates", root);
  templates->SetActive(false);
  for (ParticleType type : types)
    manager->particles.push_back({type, engine::Ref<ParticleSystem>(Build(type, templates))});
  return manager;
}

void Snow(ParticleSystem& p) {
  p.loop = true;
  p.duration = 5;
  p.rateOverTime = 300;
  p.shape = engine::EmitterShape::Box;
  // The object's +z points down and its +y along the road: a box across the road, reaching from behind the
  // object to far ahead of it and from its height nearly down to the road, so flakes are everywhere the
  // rider looks even at speed.
  p.boxSize = {26, 60, 7};
  p.shapeCenter = {0, 6, 3.5f};
  p.startLifetime = {2.2f, 3.0f};
  p.startSpeed = {2.0f, 3.0f};
  p.startSize = {0.18f, 0.3f};
  p.startColors = {{1, 1, 1, 0.9f}, {0.92f, 0.95f, 1, 0.8f}};
  p.colorOverLife = {{{0, Color::White().WithAlpha(0)},
                      {0.15f, Color::White()},
                      {0.8f, Color::White()},
                      {1, Color::White().WithAlpha(0)}}};
  p.blend = engine::ParticleBlend::Alpha;
  p.maxParticles = 900;
  p.transform().SetLocalEulerAngles({90, 0, 0});
}

void UpgradeSparkle(ParticleSystem& p) {
  p.duration = 1.2f;
  p.rateOverTime = 25;
  p.bursts = {{0, 16}};
  p.shape = engine::EmitterShape::Box;
  p.boxSize = {0.9f, 2.0f, 0.1f};  // round the bike, flat: the object's +z points up
  p.startLifetime = {0.6f, 1.0f};
  p.startSpeed = {0.5f, 1.2f};
  p.startSize = {0.04f, 0.09f};
  p.startColors = {{0.5f, 0.9f, 1}, {1, 1, 1}};
  p.sizeAtEnd = 0.3f;
  p.colorOverLife = FadeOut(0.5f);
  p.maxParticles = 60;
  p.transform().SetLocalEulerAngles({-90, 0, 0});
}

}  // namespace ParticleLooks
