/*
 * Simulates a capped pool of particles: Step ages and moves the live ones, then emits new ones
 * along a cycle clock. Emit splits the step at cycle ends and hands the counts from rate and
 * bursts to Spawn, which draws each particle's start values from the seeded random source. Size
 * and colour over life are worked out on request from age and lifetime.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// A cycle shorter than this would make emission spin.
constexpr float kShortestCycle = 1e-3f;

}  // namespace

Color ColorGradient::Evaluate(float age) const {
  if (keys.empty()) return Color::White();
  if (age <= keys.front().age) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    // The checks before ensure that age lies above a.age here, so two keys of equal age never form
    // an empty span to divide by.
    if (age <= b.age) return Color::Lerp(a.color, b.color, Mathf::InverseLerp(a.age, b.age, age));
  }
  return keys.back().color;
}

void ParticleEmitter::Play(uint64_t seedBits) {
  particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
  random_.Seed(randomSeed ^ seedBits);
  cycleTime_ = 0;
  rateCarry_ = 0;
  playing_ = true;
  emitting_ = true;
}

void ParticleEmitter::Stop() {
  // The emitter counts as stopped at once, even with particles alive; they go on ageing only while
  // Step is called.
  playing_ = false;
  emitting_ = false;
}

void ParticleEmitter::Step(float dt, const Transform* place) {
  if (dt <= 0) return;
  Age(dt);
  // Emitting after ageing lets new particles end the step at age 0, at their start position.
  Emit(dt, place);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEmitter::Age(float dt) {
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, which is cheap but does not keep the order. The index
      // stays, because the particle moved in has not been aged yet.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
}

void ParticleEmitter::Emit(float dt, const Transform* place) {
  float cycle = std::max(duration, kShortestCycle);
  float remaining = dt;
  while (emitting_ && remaining > 0) {
    // Stops at the cycle's end: at 0.9 of a 1 second cycle, a dt of 0.3 runs as 0.1 and then, when
    // looping, 0.2 of the next.
    float step = std::min(remaining, cycle - cycleTime_);
    EmitBurstsBetween(cycleTime_, cycleTime_ + step, place);
    rateCarry_ += rateOverTime * step;
    int count = static_cast<int>(rateCarry_);
    // The fraction is kept for later steps. At 10 per second and steps of 0.016, each adds 0.16,
    // and the seventh reaches 1.12: one particle, 0.12 left.
    rateCarry_ -= static_cast<float>(count);
    Spawn(count, place);
    cycleTime_ += step;
    remaining -= step;
    if (cycleTime_ < cycle) continue;
    cycleTime_ = 0;
    emitting_ = loop;
  }
}

void ParticleEmitter::EmitBurstsBetween(float from, float to, const Transform* place) {
  for (const ParticleBurst& burst : bursts) {
    // The start counts and the end does not, so a burst on the border between two steps fires
    // once.
    if (burst.time >= from && burst.time < to) Spawn(burst.count, place);
  }
}

void ParticleEmitter::Spawn(int count, const Transform* place) {
  // Births beyond the cap are dropped, not put off. Room may be negative if maxParticles was
  // lowered; the loop then does not run.
  int room = std::max(maxParticles, 0) - particleCount();
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) {
    Particle p;
    Vec3 offset = EmitOffset();
    Vec3 velocity = EmitDirection() * random_.Range(startSpeed.min, startSpeed.max);
    p.position = place ? place->TransformPoint(offset) : offset;
    p.velocity = place ? place->TransformDirection(velocity) : velocity;
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(random_.Range(startLifetime.min, startLifetime.max), 1e-4f);
    p.size = random_.Range(startSize.min, startSize.max);
    p.color =
        startColors.empty() ? Color::White() : startColors[random_.Range(0, static_cast<int>(startColors.size()))];
    particles_.push_back(p);
  }
}

Vec3 ParticleEmitter::EmitDirection() {
  if (shape == EmitterShape::Box) return Vec3::Forward();
  // Evenly over the cap of the unit sphere within coneAngle of +z.
  float spread = Mathf::Clamp(coneAngle, 0.0f, 180.0f) * Mathf::kDeg2Rad;
  // Equal steps in z cover equal areas of a sphere, so an even z spreads directions evenly. A cone
  // angle of 60 gives z from 0.5 to 1.
  float z = random_.Range(std::cos(spread), 1.0f);
  float around = random_.Range(0.0f, 2 * Mathf::kPi);
  float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  return {ring * std::cos(around), ring * std::sin(around), z};
}

Vec3 ParticleEmitter::EmitOffset() {
  if (shape == EmitterShape::Cone) return shapeCenter;
  auto half = [this](float size) { return random_.Range(-size * 0.5f, size * 0.5f); };
  return shapeCenter + Vec3{half(boxSize.x), half(boxSize.y), half(boxSize.z)};
}

float ParticleEmitter::SizeOf(const Particle& p) const {
  // With a start size of 0.2 and sizeAtEnd 0, a particle halfway through its life measures 0.1.
  return p.size * Mathf::LerpUnclamped(1, sizeAtEnd, p.age / p.lifetime);
}

Color ParticleEmitter::ColorOf(const Particle& p) const { return p.color * colorOverLife.Evaluate(p.age / p.lifetime); }

}  // namespace engine
