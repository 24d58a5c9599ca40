/*
 * Models the player's motorbike, rider, gloves and headlight glow from simple solids and assembles
 * them into a tree of objects. Each mesh is built on first use and then shared, while the list of
 * named colours is made anew on each call. The slot numbers used while building a mesh are
 * positions in that list, so the two must be changed together. The builder keeps its slot, colour,
 * emission and transform until they are set again, which makes the order of the build steps
 * matter.
 */
#include "BikeArt.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using engine::Color;
using engine::MeshBuilder;
using engine::Quat;
using engine::Vec3;

namespace {

// Also used as the height of the wheel centres, which puts the bottom of the tyres at y = 0.
constexpr float kWheelRadius = 0.32f;
// Distance of each axle from the middle, so the wheels stand 1.4 apart.
constexpr float kAxle = 0.7f;
// Shared by the bar, the levers and the gloves, so moving it moves them together.
const Vec3 kHandlebar{0, 1.02f, 0.42f};
// The headlight's pool on the road: a bright band where the beam's lower edge meets the road a
// metre past the front wheel, over a wider glow fading out six metres ahead.
struct PoolGlow {
  float alpha, centerZ, radiusX, radiusZ;
};
constexpr PoolGlow kPool[] = {{0.12f, 3.4f, 2.0f, 2.2f}, {0.18f, 2.3f, 1.6f, 0.7f}};
const Color kPoolColor{1.0f, 0.95f, 0.82f};

std::shared_ptr<const engine::Mesh> BuildBike() {
  MeshBuilder b;
  b.SetSlot(2).SetColor(Color::White());
  for (float z : {-kAxle, kAxle}) b.Cylinder({0, kWheelRadius, z}, kWheelRadius, 0.16f, engine::Axis::X, 14);
  b.SetSlot(1).SetColor(Color::White());
  for (float z : {-kAxle, kAxle}) b.Cylinder({0, kWheelRadius, z}, 0.12f, 0.2f, engine::Axis::X, 8);
  b.Block({{0, 0.35f, 0}, {0.3f, 1.0f}, {0.26f, 0.8f}, 0.3f, 0});  // engine block
  // The tilt is about the fork's own centre, because the box below is placed at the origin of this
  // transform.
  b.SetTransform(engine::Mat4::TRS({0, 0.62f, kAxle - 0.08f}, Quat::Euler(-25, 0, 0), {1, 1, 1}));
  b.Box({0, 0, 0}, {0.12f, 0.05f, 0.7f});  // front forks, raked
  // Without this reset the swing arm and everything after it would be tilted with the fork.
  b.SetTransform(engine::Mat4::Identity());
  b.Box({0, 0.5f, -0.45f}, {0.1f, 0.08f, 0.55f});  // swing arm
  b.Box(kHandlebar, {0.72f, 0.05f, 0.05f});
  for (float side : {-1.0f, 1.0f}) {  // clutch (left) and brake (right) levers ahead of the grips
    // Each lever spans x 0.225 to 0.355, just inside the bar's end at 0.36.
    b.Box(kHandlebar + Vec3{side * 0.29f, -0.005f, 0.085f}, {0.13f, 0.014f, 0.016f});
  }
  b.SetSlot(0).SetColor(Color::White());
  b.Block({{0, 0.7f, 0.12f}, {0.36f, 0.6f}, {0.3f, 0.45f}, 0.28f, -0.02f});    // tank
  b.Block({{0, 0.62f, 0.55f}, {0.42f, 0.35f}, {0.34f, 0.12f}, 0.48f, 0.1f});  // front fairing
  b.Block({{0, 0.72f, -0.62f}, {0.24f, 0.5f}, {0.16f, 0.3f}, 0.16f, -0.1f});  // tail
  b.SetSlot(1).SetColor({0.15f, 0.15f, 0.16f});
  b.Block({{0, 0.78f, -0.3f}, {0.3f, 0.5f}, {0.28f, 0.45f}, 0.08f, 0});  // seat
  b.Box({0, 1.08f, 0.5f}, {0.3f, 0.1f, 0.12f});                             // dashboard over the fork
  // Slot and emission stay set for both lamps; only the colour changes, to red for the rear one.
  // They come last, so nothing else glows.
  b.SetSlot(3).SetEmission(1).SetColor({1.0f, 0.97f, 0.85f});
  b.Box({0, 0.92f, 0.74f}, {0.16f, 0.1f, 0.05f});
  b.SetColor({0.95f, 0.1f, 0.08f}).Box({0, 0.86f, -0.88f}, {0.12f, 0.06f, 0.04f});
  return b.Build();
}

std::shared_ptr<const engine::Mesh> BuildRider() {
  MeshBuilder b;
  b.SetSlot(0).SetColor(Color::White());
  // Each part is made once per side, with side flipping the sign of x.
  for (float side : {-1.0f, 1.0f}) {
    b.Block({{side * 0.14f, 0.82f, -0.25f}, {0.14f, 0.5f}, {0.12f, 0.2f}, 0.12f, 0.25f});  // thigh
    b.Box({side * 0.2f, 0.55f, -0.02f}, {0.11f, 0.45f, 0.12f});                            // shin
    b.Block({{side * 0.16f, 1.1f, 0.0f}, {0.1f, 0.1f}, {0.09f, 0.09f}, 0.1f, 0.35f});       // upper arm
  }
  b.SetTransform(engine::Mat4::TRS({0, 1.12f, -0.12f}, Quat::Euler(38, 0, 0), {1, 1, 1}));
  b.Box({0, 0, 0}, {0.38f, 0.55f, 0.24f});  // torso leaning forward
  b.SetTransform(engine::Mat4::Identity());
  b.SetSlot(1).Sphere({0, 1.42f, 0.12f}, 0.15f, 10);
  // The visor's front face is at z = 0.27, level with the front of the helmet sphere (0.12 +
  // 0.15).
  b.SetSlot(2).Box({0, 1.42f, 0.25f}, {0.2f, 0.08f, 0.04f});
  for (float side : {-1.0f, 1.0f}) {
    // The boots share the helmet's slot and get their dark look from their own vertex colour.
    b.SetSlot(1).SetColor({0.12f, 0.12f, 0.12f}).Box({side * 0.2f, 0.32f, 0.02f}, {0.12f, 0.1f, 0.24f});  // boots
  }
  return b.Build();
}

// Modelled around its own origin, so one mesh serves both hands and BuildGloves does the placing.
std::shared_ptr<const engine::Mesh> BuildGlove() {
  MeshBuilder b;
  b.Box({0, 0, 0}, {0.09f, 0.08f, 0.11f});
  b.Box({0, -0.01f, 0.07f}, {0.08f, 0.05f, 0.05f});
  return b.Build();
}

}  // namespace

engine::Model BikeArt::Bike() {
  static const std::shared_ptr<const engine::Mesh> mesh = BuildBike();
  return {mesh,
          {{"ShinyColor", {0.8f, 0.1f, 0.1f}}, {"Frame", {0.25f, 0.26f, 0.28f}}, {"Tyre", {0.08f, 0.08f, 0.09f}},
           {"Lamp", Color::White()}}};
}

engine::Model BikeArt::Rider() {
  static const std::shared_ptr<const engine::Mesh> mesh = BuildRider();
  return {mesh, {{"Suit", {0.15f, 0.17f, 0.22f}}, {"Helmet", {0.92f, 0.92f, 0.95f}}, {"Visor", {0.05f, 0.06f, 0.08f}}}};
}

engine::Model BikeArt::Glove() {
  static const std::shared_ptr<const engine::Mesh> mesh = BuildGlove();
  return {mesh, {{"Glove", {0.1f, 0.1f, 0.1f}}}};
}

engine::Model BikeArt::HeadLightPool() {
  static const std::shared_ptr<const engine::Mesh> mesh = [] {
    MeshBuilder b;
    b.SetEmission(1);
    for (const PoolGlow& glow : kPool) {
      b.SetColor({kPoolColor.r, kPoolColor.g, kPoolColor.b, glow.alpha});
      // Lifted 0.03 above y = 0, so the glow does not lie in the same plane as a road at wheel
      // level.
      b.FlatGlow({0, 0.03f, glow.centerZ}, glow.radiusX, glow.radiusZ, 20);
    }
    return b.Build();
  }();
  return {mesh, {{"Pool", Color::White()}}};
}

engine::GameObject* BikeArt::BuildGloves(engine::GameObject* parent) {
  using engine::GameObject;
  GameObject* gloves = GameObject::Create("Gloves", parent);
  for (float side : {-1.0f, 1.0f}) {
    GameObject* hand = GameObject::Create(side < 0 ? "GloveL" : "GloveR", gloves);
    // Puts the hands at x = ±0.3, y = 1.05, z = 0.40, with the levers about 0.1 ahead of them.
    hand->transform().localPosition = kHandlebar + Vec3{side * 0.3f, 0.03f, -0.02f};
    GameObject::Create("Hand", hand)->AddComponent<engine::MeshRenderer>(Glove());
  }
  return gloves;
}

engine::GameObject* BikeArt::Build(engine::GameObject* parent) {
  using engine::GameObject;
  GameObject* bike = GameObject::Create("Bike", parent);
  GameObject::Create("Body", bike)->AddComponent<engine::MeshRenderer>(Bike());
  GameObject::Create("Rider", bike)->AddComponent<engine::MeshRenderer>(Rider());
  // The rider mesh has no hands, so these complete it.
  BuildGloves(bike);
  GameObject* lamp = GameObject::Create("HeadLight", bike);
  // Just ahead of the lamp glass, whose front face is at z = 0.765.
  lamp->transform().localPosition = {0, 0.95f, 0.8f};
  lamp->transform().SetLocalEulerAngles({6, 0, 0});
  auto* light = lamp->AddComponent<engine::Light>();
  light->type = engine::LightType::Spot;
  light->color = {1.0f, 0.96f, 0.85f};
  // Half of 71 plus the 6 degree tilt puts the lower edge of the beam 41.5 degrees below level.
  // From a height of 0.95 it meets the road about 1.07 ahead, near z = 1.87, which is inside the
  // bright band of kPool.
  light->spotAngle = 71;
  light->range = 50;
  light->intensity = 10;
  light->renderMode = engine::LightRenderMode::PerVertex;
  // The pool lies in the bike's frame: undo the lamp's own place and tilt.
  GameObject* pool = GameObject::Create("Pool", lamp);
  // Set before the position, which uses it. With lamp rotation R and place p, the pool gets the
  // inverse of R and the position inverse(R) * -p, so a pool point v ends up at p + R *
  // (inverse(R) * (v - p)) = v in the bike's frame. Moving or tilting the lamp therefore leaves
  // the pool where it is.
  pool->transform().localRotation = lamp->transform().localRotation.Inverse();
  pool->transform().localPosition = pool->transform().localRotation * -lamp->transform().localPosition;
  pool->AddComponent<engine::MeshRenderer>(HeadLightPool());
  return bike;
}
