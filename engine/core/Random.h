#pragma once
#include <cstdint>

namespace engine {

// A seedable random source. Integer ranges exclude the top, float ranges include it.
class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed);
  void Seed(uint64_t seed);

  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float Value();  // 0..1, both included
  uint64_t NextBits();

  // The game-wide source, seeded by --seed.
  static Random& Shared();

 private:
  uint64_t state_;
};

}  // namespace engine
