/*
 * Derives every number from one 64-bit state that NextBits advances, so the same seed and the same
 * order of calls give the same sequence.
 */
#include "engine/core/Random.h"

namespace engine {

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed) { state_ = seed ^ 0x9E3779B97F4A7C15ull; }

// splitmix64: small, fast and the same on every machine.
uint64_t Random::NextBits() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range gives the minimum and draws no bits.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because the span of two ints can overflow an int. Range(3, 7) has span 4,
  // giving 3 to 6.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextBits() % span));
}

float Random::Value() {
  // Dividing 0..2^24 by 2^24 makes exactly 1.0 reachable; a float holds each of these integers
  // exactly.
  constexpr uint64_t kSteps = (1u << 24);
  return static_cast<float>(NextBits() % (kSteps + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace engine
