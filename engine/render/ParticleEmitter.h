#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace engine {

class Transform;

// Cone: from one point along the emitter's +z, spread up to coneAngle. Box: from anywhere in a box,
// along its +z. Either shape sits at shapeCenter in the emitter's space.
enum class EmitterShape { Cone, Box };

// A value picked evenly between min and max for each new particle.
struct FloatRange {
  float min = 1;
  float max = 1;
};

// count particles at once, time seconds into each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

// Colours over a particle's life (age 0 to 1), linear between keys kept in order of age.
struct ColorGradient {
  struct Key {
    float age;
    Color color;
  };
  std::vector<Key> keys{{0, Color::White()}, {1, Color::White()}};

  Color Evaluate(float age) const;
};

// One live particle; its position and velocity are in the emitter's simulation space.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

// An emitter's settings and its pool of particles, stepped by whoever owns it. Emission runs for
// duration seconds, or cycle after cycle when it loops, at rateOverTime per second plus the bursts of
// each cycle. The particles live in storage made for maxParticles when it plays: none is allocated
// while it runs.
class ParticleEmitter {
 public:
  float duration = 1;
  bool loop = false;
  FloatRange startLifetime{1, 1};
  FloatRange startSpeed{5, 5};
  FloatRange startSize{0.2f, 0.2f};
  // One is picked for each particle (white when empty); colorOverLife tints it.
  std::vector<Color> startColors;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  EmitterShape shape = EmitterShape::Cone;
  float coneAngle = 25;  // degrees from +z
  Vec3 boxSize{1, 1, 1};
  Vec3 shapeCenter;
  Vec3 gravity;         // acceleration, in the simulation space
  float sizeAtEnd = 1;  // size over life: from 1 times the start size to this times it
  ColorGradient colorOverLife;
  int maxParticles = 200;
  uint64_t randomSeed = 0x5a4c;

  // Starts emitting from the start of a cycle, drawing from randomSeed ^ seedBits; particles still alive stay.
  void Play(uint64_t seedBits = 0);
  // Stops emitting; the particles alive live out their lives.
  void Stop();
  // Removes every particle; emission goes on.
  void Clear() { particles_.clear(); }
  // From Play until Stop, or for an emitter that does not loop, until it has emitted for its duration and its
  // last particle has died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // How many particles the storage holds without growing.
  size_t storageCapacity() const { return particles_.capacity(); }

  // Ages the particles by dt seconds and emits the new ones. New particles start in the emitter's own space,
  // or, given place, in the world space of that transform.
  void Step(float dt, const Transform* place);

  // A particle's size and colour at its age.
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;

 private:
  void Age(float dt);
  void Emit(float dt, const Transform* place);
  void EmitBurstsBetween(float from, float to, const Transform* place);
  void Spawn(int count, const Transform* place);
  Vec3 EmitDirection();
  Vec3 EmitOffset();

  std::vector<Particle> particles_;
  Random random_;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine
