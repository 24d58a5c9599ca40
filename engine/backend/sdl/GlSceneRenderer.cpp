#include "engine/backend/sdl/GlSceneRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/backend/sdl/ForeignAllocations.h"

namespace engine {
namespace {

// The mesh shader comes in one variant per number of local lights worked out per vertex and per pixel
// (VERTEX_LIGHTS and PIXEL_LIGHTS, set in front), with and without fog (FOG), unrolled: a software rasteriser runs
// every step of a loop for every pixel, so a pixel pays only for the per-pixel lights that reach its object. The
// ambient light, the sun and the per-vertex lights are worked out per vertex (faces are flat, so the first two lose
// nothing), and so is the fog's distance along the view before it is clamped, which interpolates exactly.
const char* kLocalLight = R"(
// What a point or spot light adds at a point (an offset from the camera) facing n. position: from the
// camera, w 1 / range; direction: where a spot points, w the cosine where its edge starts; color: w 1 / the
// width of the edge (point lights: no edge).
vec3 LocalLight(vec4 position, vec4 direction, vec4 color, vec3 at, vec3 n) {
  vec3 toLight = position.xyz - at;
  float squared = dot(toLight, toLight);
  float inverse = inversesqrt(max(squared, 1e-8));
  vec3 l = toLight * inverse;
  float fade = clamp(1.0 - squared * inverse * position.w, 0.0, 1.0);
  float edge = clamp((dot(-l, direction.xyz) - direction.w) * color.w, 0.0, 1.0);
  return color.rgb * (fade * fade * edge * edge * (3.0 - 2.0 * edge) * max(dot(n, l), 0.0));
}
)";

const char* kMeshVertex = R"(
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
uniform vec3 uCamera;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
#if FOG
uniform vec3 uViewForward;
uniform vec2 uFog;  // distance along the view to fog amount: scale and offset
out float vFog;     // the fog amount, not yet clamped
#endif
#if VERTEX_LIGHTS > 0
uniform vec4 uVertexLightPosition[VERTEX_LIGHTS];
uniform vec4 uVertexLightDirection[VERTEX_LIGHTS];
uniform vec4 uVertexLightColor[VERTEX_LIGHTS];
#endif
out vec4 vLit;         // under the ambient light, the sun and the per-vertex lights (glowing parts in their own colour); alpha
out float vEmission;
#if PIXEL_LIGHTS > 0
out vec3 vView;        // from the camera
out vec3 vNormal;
out vec3 vUnlit;       // what the per-pixel lights brighten
#endif
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(iModel) * aNormal);
  int slot = int(aSlotEmission.x + 0.5);
  vec4 paint = slot == 0 ? iSlot0 : slot == 1 ? iSlot1 : slot == 2 ? iSlot2 : iSlot3;
  vec3 color = aColor.rgb * paint.rgb;
  float emission = aSlotEmission.y;
  vec3 view = world.xyz - uCamera;
  vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDirection), 0.0);
#if VERTEX_LIGHTS > 0
  for (int i = 0; i < VERTEX_LIGHTS; ++i) {
    light += LocalLight(uVertexLightPosition[i], uVertexLightDirection[i], uVertexLightColor[i], view, n);
  }
#endif
  vLit = vec4(mix(color * light, color, emission), paint.a * aColor.a);
  vEmission = emission;
#if FOG
  vFog = dot(view, uViewForward) * uFog.x + uFog.y;
#endif
#if PIXEL_LIGHTS > 0
  vView = view;
  vNormal = n;
  vUnlit = color * (1.0 - emission);
#endif
  gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(
in vec4 vLit;
in float vEmission;
#if PIXEL_LIGHTS > 0
in vec3 vView;
in vec3 vNormal;
in vec3 vUnlit;
uniform vec4 uPixelLightPosition[PIXEL_LIGHTS];
uniform vec4 uPixelLightDirection[PIXEL_LIGHTS];
uniform vec4 uPixelLightColor[PIXEL_LIGHTS];
#endif
#if FOG
in float vFog;
uniform vec3 uFogColor;
#endif
out vec4 fragColor;
void main() {
  vec3 color = vLit.rgb;
#if PIXEL_LIGHTS > 0
  vec3 light = vec3(0.0);
  for (int i = 0; i < PIXEL_LIGHTS; ++i) {
    light += LocalLight(uPixelLightPosition[i], uPixelLightDirection[i], uPixelLightColor[i], vView, vNormal);
  }
  color += vUnlit * light;
#endif
#if FOG
  float f = clamp(vFog, 0.0, 1.0);
  fragColor = vec4(mix(color, uFogColor, mix(f, f * f, vEmission)), vLit.a);  // glowing things shine further
#else
  fragColor = vec4(color, vLit.a);
#endif
}
)";

// One triangle over the whole view at the far plane; each corner carries its view ray. The ray
// runs along the view linearly, so clipping where it points below the horizon is exact: there the
// sky is the horizon's colour, which the picture was cleared to.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 p = vec2((gl_VertexID & 1) * 4.0 - 1.0, (gl_VertexID & 2) * 2.0 - 1.0);
  vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_ClipDistance[0] = vRay.y;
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

std::string ForVariant(const char* source, GlSceneRenderer::MeshVariant variant) {
  return "#version 330 core\n#define VERTEX_LIGHTS " + std::to_string(variant.perVertex) + "\n#define PIXEL_LIGHTS " +
         std::to_string(variant.perPixel) + "\n#define FOG " + (variant.fog ? "1" : "0") + "\n" + kLocalLight + source;
}

// Local lights are given in the game's units, where 10 is a car's headlight.
constexpr float kLocalLightScale = 0.12f;
// A spot light brightens over the outer 30% of its cone's cosine range.
constexpr float kSpotEdge = 0.3f;

}  // namespace

GlSceneRenderer::GlSceneRenderer() : skyProgram_(kSkyVertex, kSkyFragment, "sky") {
  MeshProgram({});
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &skyVao_);
}

GlSceneRenderer::~GlSceneRenderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &skyVao_);
}

const GlProgram& GlSceneRenderer::MeshProgram(MeshVariant variant) {
  std::unique_ptr<GlProgram>& program = meshPrograms_[variant.index()];
  if (!program) {
    program = std::make_unique<GlProgram>(
        ForVariant(kMeshVertex, variant).c_str(), ForVariant(kMeshFragment, variant).c_str(),
        "mesh with " + std::to_string(variant.perVertex) + " vertex and " + std::to_string(variant.perPixel) +
            " pixel lights" + (variant.fog ? "" : ", no fog"));
  }
  return *program;
}

void GlSceneRenderer::Draw(const RenderFrame& frame) {
  ForeignAllocations foreign;  // the driver compiles shader variants as it meets new states
  drawCalls_ = 0;
  if (frame.views.empty()) return;
  for (size_t v = 0; v < frame.views.size(); ++v) {
    const CameraView& view = frame.views[v];
    glDepthMask(GL_TRUE);
    if (v > 0) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the world's left-handed faces turn over in OpenGL's eye space
    UploadInstances(view);
    DrawBatches(frame, view, false);
    // The sky after the opaque meshes, at the far plane, so only the pixels nothing covers are shaded.
    if (v == 0) DrawSky(frame.atmosphere, view);
    DrawTranslucent(frame, view);
    drawCalls_ += particles_.Draw(frame.atmosphere, view);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  meshes_.Collect();
}

Color GlSceneRenderer::Background(const RenderFrame& frame) {
  return frame.views.empty() ? Color::Black() : frame.atmosphere.horizonColor;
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
  glEnable(GL_CLIP_DISTANCE0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_CLIP_DISTANCE0);
  glDepthMask(GL_TRUE);
  ++drawCalls_;
}

void GlSceneRenderer::SetView(const GlProgram& p, const RenderFrame& frame, const CameraView& view) {
  Mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
  SetVec3(p.Uniform("uCamera"), view.position);
  SetVec3(p.Uniform("uViewForward"), view.forward);
  const Atmosphere& a = frame.atmosphere;
  SetColor(p.Uniform("uAmbient"), a.ambientLight);
  SetVec3(p.Uniform("uSunDirection"), frame.sunDirection);
  SetColor(p.Uniform("uSunColor"), frame.hasSun ? frame.sunColor : Color::Black());
  SetColor(p.Uniform("uFogColor"), a.fogColor);
  float scale = a.fog ? 1.0f / std::max(a.fogEndDistance - a.fogStartDistance, 1e-3f) : 0.0f;
  glUniform2f(p.Uniform("uFog"), scale, a.fog ? -a.fogStartDistance * scale : 0.0f);
}

void GlSceneRenderer::SetLights(const GlProgram& p, const RenderFrame& frame, const CameraView& view, uint32_t lights,
                                const std::string& uniformPrefix) {
  std::vector<float> positions, directions, colors;
  for (size_t i = 0; i < frame.lights.size(); ++i) {
    if ((lights & (1u << i)) == 0) continue;
    const LightData& l = frame.lights[i];
    Vec3 at = l.position - view.position;
    bool spot = l.type == LightType::Spot;
    // A point light's edge test always passes: the cosine is at least -1, past the edge at -2 + 1.
    float edgeStart = spot ? l.cosHalfAngle : -2.0f;
    float edgeScale = spot ? 1.0f / std::max(kSpotEdge * (1.0f - l.cosHalfAngle), 1e-4f) : 1.0f;
    positions.insert(positions.end(), {at.x, at.y, at.z, 1.0f / std::max(l.range, 1e-4f)});
    directions.insert(directions.end(), {l.direction.x, l.direction.y, l.direction.z, edgeStart});
    colors.insert(colors.end(), {l.color.r * kLocalLightScale, l.color.g * kLocalLightScale,
                                 l.color.b * kLocalLightScale, edgeScale});
  }
  auto count = static_cast<GLsizei>(positions.size() / 4);
  glUniform4fv(p.Uniform((uniformPrefix + "Position").c_str()), count, positions.data());
  glUniform4fv(p.Uniform((uniformPrefix + "Direction").c_str()), count, directions.data());
  glUniform4fv(p.Uniform((uniformPrefix + "Color").c_str()), count, colors.data());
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

// The batches of one kind, each with its first instance in the uploaded buffer and the mesh program
// for its lights.
void GlSceneRenderer::DrawBatches(const RenderFrame& frame, const CameraView& view, bool translucent) {
  uint32_t perVertex = frame.perVertexLights();
  std::array<bool, kProgramCount> viewSet{};
  int current = -1;
  size_t first = 0;
  for (const auto& batch : view.batches) {
    uint32_t vertexLights = batch.lights & perVertex, pixelLights = batch.lights & ~perVertex;
    MeshVariant variant{std::popcount(vertexLights), std::popcount(pixelLights), frame.atmosphere.fog};
    const GlProgram& program = MeshProgram(variant);
    if (batch.translucent == translucent && program.valid()) {
      if (variant.index() != current) {
        program.Use();
        current = variant.index();
        if (!viewSet[current]) SetView(program, frame, view);
        viewSet[current] = true;
      }
      if (vertexLights) SetLights(program, frame, view, vertexLights, "uVertexLight");
      if (pixelLights) SetLights(program, frame, view, pixelLights, "uPixelLight");
      DrawBatch(batch, first);
    }
    first += batch.instances.size();
  }
}

// Blended over what is drawn, without hiding what lies behind from later ones.
void GlSceneRenderer::DrawTranslucent(const RenderFrame& frame, const CameraView& view) {
  bool any = std::any_of(view.batches.begin(), view.batches.end(), [](const auto& b) { return b.translucent; });
  if (!any) return;
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawBatches(frame, view, true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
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
