/*
 * Draws each batch of particles as instances of a four-corner strip that has no vertex data of its
 * own; the buffer holds only per-particle data. Draw packs all batches into one buffer through
 * Upload, sets the camera and fog through SetView, then walks the batches in the same order with a
 * running offset. It belongs after the opaque scene, whose depth it tests against.
 */
#include "engine/backend/sdl/GlParticleRenderer.h"

#include <algorithm>

namespace engine {
namespace {

// Each particle is a strip of four corners made from the vertex number; its colour is faded into the
// fog per corner, so a pixel pays only for the round fade-out of the dot.
const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uViewForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uFogColor;
uniform vec2 uFog;        // distance along the view to fog amount, as for meshes: scale and offset (zero without fog)
uniform float uAdditive;  // 1: fog takes light away; 0: fog covers the colour
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vec3 world = iPositionSize.xyz + (uRight * corner.x + uUp * corner.y) * (0.5 * iPositionSize.w);
  float f = clamp(dot(iPositionSize.xyz - uCamera, uViewForward) * uFog.x + uFog.y, 0.0, 1.0);
  vec3 fogged = mix(mix(iColor.rgb, uFogColor, f), iColor.rgb * (1.0 - f), uAdditive);
  vColor = vec4(fogged, iColor.a);
  vCorner = corner;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Alpha falls with the square of the distance from the centre: full at 0, 0.75 halfway to the
// edge, and 0 from the edge out to the corners of the square, which makes the dot round.
const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor.rgb, vColor.a * clamp(1.0 - dot(vCorner, vCorner), 0.0, 1.0));
}
)";

// Attribute 0 takes the first four floats and attribute 1 the next four, so padding or an added
// field would break both the stride and the offsets.
static_assert(sizeof(ParticleQuad) == 8 * sizeof(float), "particles are uploaded as they lie in memory");

}  // namespace

GlParticleRenderer::GlParticleRenderer() : program_(kParticleVertex, kParticleFragment, "particles") {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  for (GLuint location = 0; location < 2; ++location) {
    glEnableVertexAttribArray(location);
    // A divisor of 1 moves the attribute on once per instance, so all four corners read the same
    // particle. The pointers themselves are set in Draw, since their offset differs from batch to
    // batch.
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
}

GlParticleRenderer::~GlParticleRenderer() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

int GlParticleRenderer::Draw(const Atmosphere& atmosphere, const CameraView& view) {
  if (view.particles.empty() || !program_.valid()) return 0;
  // Upload leaves the buffer bound to GL_ARRAY_BUFFER, and the attribute pointers set in the loop
  // below depend on that binding.
  Upload(view);
  program_.Use();
  SetView(atmosphere, view);
  glBindVertexArray(vao_);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Particles are tested against the scene but write no depth; otherwise the faded edge of one dot
  // would cut out those drawn behind it later.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  GLint additive = program_.Uniform("uAdditive");
  size_t first = 0;
  for (const ParticleBatch& batch : view.particles) {
    bool add = batch.blend == ParticleBlend::Additive;
    // Additive batches add their light to the picture, the others cover it by their alpha. The
    // uniform has to change along with the blend function, because fog dims an additive particle
    // towards black but turns a covering one into the fog colour.
    glBlendFunc(GL_SRC_ALPHA, add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glUniform1f(additive, add ? 1.0f : 0.0f);
    // The batch's start is applied through the pointers, as instance numbers begin at 0 in each
    // draw. After a batch of 100 particles the next one starts at 100 * 32 = 3200 bytes.
    auto offset = static_cast<GLintptr>(first * sizeof(ParticleQuad));
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleQuad), reinterpret_cast<void*>(offset));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleQuad),
                          reinterpret_cast<void*>(offset + 4 * sizeof(float)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.quads.size()));
    first += batch.quads.size();
  }
  // Blending and depth writes go back to their usual state; with depth writes left off, a later
  // clear of the depth buffer would have no effect.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  return static_cast<int>(view.particles.size());
}

// Packs the batches end to end without gaps, in the order that Draw steps through them.
void GlParticleRenderer::Upload(const CameraView& view) {
  size_t total = 0;
  for (const ParticleBatch& batch : view.particles) total += batch.quads.size();
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The capacity only grows, and starts at no less than 256 particles, so the storage keeps its
  // size from frame to frame until a larger total comes.
  capacity_ = std::max({capacity_, total, size_t{256}});
  // Orphan last frame's storage so the driver need not wait for it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(ParticleQuad)), nullptr, GL_STREAM_DRAW);
  size_t offset = 0;
  for (const ParticleBatch& batch : view.particles) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset * sizeof(ParticleQuad)),
                    static_cast<GLsizeiptr>(batch.quads.size() * sizeof(ParticleQuad)), batch.quads.data());
    offset += batch.quads.size();
  }
}

void GlParticleRenderer::SetView(const Atmosphere& a, const CameraView& view) {
  // The view is applied first and the projection second, the order in which the shader multiplies
  // column vectors.
  Mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
  glUniform3f(program_.Uniform("uCamera"), view.position.x, view.position.y, view.position.z);
  glUniform3f(program_.Uniform("uViewForward"), view.forward.x, view.forward.y, view.forward.z);
  // The rows of the view's rotation are the camera's axes in the world.
  const Mat4& v = view.view;
  glUniform3f(program_.Uniform("uRight"), v.at(0, 0), v.at(0, 1), v.at(0, 2));
  glUniform3f(program_.Uniform("uUp"), v.at(1, 0), v.at(1, 1), v.at(1, 2));
  glUniform3f(program_.Uniform("uFogColor"), a.fogColor.r, a.fogColor.g, a.fogColor.b);
  // Fog amount is distance * scale + offset. With fog from 10 to 60 the scale is 0.02 and the
  // offset -0.2, so a particle at 35 gets 0.5. The lower bound on the range avoids a division by
  // zero when start and end coincide.
  float scale = a.fog ? 1.0f / std::max(a.fogEndDistance - a.fogStartDistance, 1e-3f) : 0.0f;
  glUniform2f(program_.Uniform("uFog"), scale, a.fog ? -a.fogStartDistance * scale : 0.0f);
}

}  // namespace engine
