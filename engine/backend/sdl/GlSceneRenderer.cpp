#include "engine/backend/sdl/GlSceneRenderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/backend/sdl/ForeignAllocations.h"

namespace engine {
namespace {

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aSlotEmission;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iSlot0;
layout(location = 9) in vec4 iSlot1;
layout(location = 10) in vec4 iSlot2;
layout(location = 11) in vec4 iSlot3;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vColor;
out float vEmission;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iModel) * aNormal;
  int slot = int(aSlotEmission.x + 0.5);
  vec4 paint = slot == 0 ? iSlot0 : slot == 1 ? iSlot1 : slot == 2 ? iSlot2 : iSlot3;
  vColor = aColor.rgb * paint.rgb;
  vEmission = aSlotEmission.y;
  gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec3 vColor;
in float vEmission;
uniform vec3 uCamera;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform int uLightCount;
uniform vec4 uLightPositionRange[8];
uniform vec4 uLightDirectionCos[8];  // cos below -1: a point light
uniform vec3 uLightColor[8];
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDirection), 0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight = uLightPositionRange[i].xyz - vWorld;
    float distance = length(toLight);
    vec3 l = toLight / max(distance, 1e-4);
    float fade = clamp(1.0 - distance / uLightPositionRange[i].w, 0.0, 1.0);
    fade *= fade;
    float cosCut = uLightDirectionCos[i].w;
    if (cosCut >= -1.0) {
      float c = dot(-l, uLightDirectionCos[i].xyz);
      fade *= smoothstep(cosCut, mix(cosCut, 1.0, 0.3), c);
    }
    // Local lights are given in the game's units, where 10 is a car's headlight.
    light += uLightColor[i] * (0.12 * fade * max(dot(n, l), 0.0));
  }
  vec3 color = mix(vColor * light, vColor, vEmission);
  if (uFog != 0) {
    float f = clamp((length(vWorld - uCamera) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    color = mix(color, uFogColor, mix(f, f * f, vEmission));  // glowing things shine further
  }
  fragColor = vec4(color, 1.0);
}
)";

// One triangle over the whole view at the far plane; each corner carries its view ray.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 p = vec2((gl_VertexID & 1) * 4.0 - 1.0, (gl_VertexID & 2) * 2.0 - 1.0);
  vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uSky;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
  float height = normalize(vRay).y;
  fragColor = vec4(mix(uHorizon, uSky, smoothstep(0.0, 0.45, height)), 1.0);
}
)";

constexpr size_t kInstanceFloats = 16 + 4 * Mesh::kMaxSlots;
static_assert(sizeof(InstanceData) == kInstanceFloats * sizeof(float), "instances are uploaded as they lie in memory");

void SetVec3(GLint location, const Vec3& v) { glUniform3f(location, v.x, v.y, v.z); }
void SetColor(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

}  // namespace

GlSceneRenderer::GlSceneRenderer()
    : meshProgram_(kMeshVertex, kMeshFragment, "mesh"), skyProgram_(kSkyVertex, kSkyFragment, "sky") {
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &skyVao_);
}

GlSceneRenderer::~GlSceneRenderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &skyVao_);
}

void GlSceneRenderer::Draw(const RenderFrame& frame) {
  ForeignAllocations foreign;  // the driver compiles shader variants as it meets new states
  drawCalls_ = 0;
  if (frame.views.empty()) {  // no camera sees anything: black, under the UI
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  for (size_t v = 0; v < frame.views.size(); ++v) {
    const CameraView& view = frame.views[v];
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the world's left-handed faces turn over in OpenGL's eye space
    meshProgram_.Use();
    SetLighting(frame, view);
    UploadInstances(view);
    size_t first = 0;
    for (const auto& batch : view.batches) {
      DrawBatch(batch, first);
      first += batch.instances.size();
    }
    // The sky last, at the far plane, so only the pixels nothing covers are shaded.
    if (v == 0) DrawSky(frame.atmosphere, view);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  meshes_.Collect();
}

void GlSceneRenderer::DrawSky(const Atmosphere& atmosphere, const CameraView& view) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  skyProgram_.Use();
  Mat4 inverse = (view.projection * view.view).Inverse();
  glUniformMatrix4fv(skyProgram_.Uniform("uInverseViewProjection"), 1, GL_FALSE, inverse.m);
  SetColor(skyProgram_.Uniform("uSky"), atmosphere.skyColor);
  SetColor(skyProgram_.Uniform("uHorizon"), atmosphere.horizonColor);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  ++drawCalls_;
}

void GlSceneRenderer::SetLighting(const RenderFrame& frame, const CameraView& view) {
  const GlProgram& p = meshProgram_;
  Mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
  SetVec3(p.Uniform("uCamera"), view.position);
  const Atmosphere& a = frame.atmosphere;
  SetColor(p.Uniform("uAmbient"), a.ambientLight);
  SetVec3(p.Uniform("uSunDirection"), frame.sunDirection);
  SetColor(p.Uniform("uSunColor"), frame.hasSun ? frame.sunColor : Color::Black());
  glUniform1i(p.Uniform("uFog"), a.fog ? 1 : 0);
  SetColor(p.Uniform("uFogColor"), a.fogColor);
  glUniform2f(p.Uniform("uFogRange"), a.fogStartDistance, a.fogEndDistance);
  int count = static_cast<int>(std::min<size_t>(frame.lights.size(), RenderFrame::kMaxLights));
  glUniform1i(p.Uniform("uLightCount"), count);
  float positionRange[4 * RenderFrame::kMaxLights], directionCos[4 * RenderFrame::kMaxLights],
      colors[3 * RenderFrame::kMaxLights];
  for (int i = 0; i < count; ++i) {
    const LightData& l = frame.lights[i];
    float cosCut = l.type == LightType::Spot ? l.cosHalfAngle : -2.0f;
    float pr[4] = {l.position.x, l.position.y, l.position.z, l.range};
    float dc[4] = {l.direction.x, l.direction.y, l.direction.z, cosCut};
    float c[3] = {l.color.r, l.color.g, l.color.b};
    std::copy(pr, pr + 4, positionRange + 4 * i);
    std::copy(dc, dc + 4, directionCos + 4 * i);
    std::copy(c, c + 3, colors + 3 * i);
  }
  if (count > 0) {
    glUniform4fv(p.Uniform("uLightPositionRange"), count, positionRange);
    glUniform4fv(p.Uniform("uLightDirectionCos"), count, directionCos);
    glUniform3fv(p.Uniform("uLightColor"), count, colors);
  }
}

void GlSceneRenderer::UploadInstances(const CameraView& view) {
  size_t total = 0;
  for (const auto& batch : view.batches) total += batch.instances.size();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  if (total > instanceCapacity_ || instanceCapacity_ == 0) instanceCapacity_ = std::max<size_t>(total, 256);
  // Orphan last frame's storage so the driver need not wait for it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(InstanceData)), nullptr,
               GL_STREAM_DRAW);
  size_t offset = 0;
  for (const auto& batch : view.batches) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset * sizeof(InstanceData)),
                    static_cast<GLsizeiptr>(batch.instances.size() * sizeof(InstanceData)), batch.instances.data());
    offset += batch.instances.size();
  }
}

void GlSceneRenderer::DrawBatch(const engine::DrawBatch& batch, size_t firstInstance) {
  const GlMeshCache::Entry& mesh = meshes_.Get(batch.mesh);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  size_t base = firstInstance * sizeof(InstanceData);
  for (GLuint i = 0; i < 4 + Mesh::kMaxSlots; ++i) {
    GLuint location = 4 + i;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
    glVertexAttribDivisor(location, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.instances.size()));
  ++drawCalls_;
}

}  // namespace engine
