#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace engine {

// How a particle's colour meets what lies behind it.
enum class ParticleBlend { Additive, Alpha };

// What the renderer draws of one particle: a camera-facing square in the world.
struct ParticleQuad {
  Vec3 position;
  float size = 1;
  Color color;
};

}  // namespace engine
