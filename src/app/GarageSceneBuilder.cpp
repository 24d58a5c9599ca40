/*
 * Fills a scene with the garage: atmosphere, showroom mesh and three lights first, then the
 * manager with its bike holder and stand, then the camera. The two camera poses are plain objects
 * placed on an orbit around one target point, and the Rotation component receives them together
 * with that target. The manager is created before the camera, so its link to the orbit is set near
 * the end, once that component exists.
 */
#include "app/GarageSceneBuilder.h"

#include "core/art/GarageArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "ride/progression/GarageManager.h"
#include "ride/scenes/ParticleLooks.h"
#include "screens/Rotation.h"

namespace Orvane {

namespace {

using engine::GameObject;
using engine::Vec3;

// The bike's middle, which the camera orbits.
const Vec3 kTarget{0, 0.75f, 0};

// Starts at the target and steps back by distance along the turned view axis, so that an object
// with these angles looks at the target. With pitch and yaw 0 and distance 5 the pose lies at (0,
// 0.75, -5).
GameObject* Pose(engine::Scene& scene, const char* name, float pitch, float yaw, float distance) {
  GameObject* pose = GameObject::CreateIn(scene, name);
  const engine::Quat turn = engine::Quat::Euler(pitch, yaw, 0);
  pose->transform().SetLocalEulerAngles({pitch, yaw, 0});
  pose->transform().localPosition = kTarget + turn * Vec3{0, 0, -distance};
  return pose;
}

// Range and spot angle are set whatever the type, so both spots share a reach of 14 and a 60
// degree cone.
void AddLight(engine::Scene& scene, const char* name, engine::LightType type, const Vec3& position,
              const Vec3& angles, const engine::Color& color, float intensity) {
  GameObject* object = GameObject::CreateIn(scene, name);
  object->transform().localPosition = position;
  object->transform().SetLocalEulerAngles(angles);
  auto* light = object->AddComponent<engine::Light>();
  light->type = type;
  light->color = color;
  light->intensity = intensity;
  light->range = 14;
  light->spotAngle = 60;
  light->renderMode = engine::LightRenderMode::PerVertex;  // over the showroom cut into cells
}

}  // namespace

void GarageSceneBuilder::Build(engine::Scene& scene) {
  auto* settings = GameObject::CreateIn(scene, "RenderSettings")->AddComponent<engine::RenderSettings>();
  // The cast assigns only the Atmosphere part of the component and leaves its other state alone.
  static_cast<engine::Atmosphere&>(*settings) = GarageArt::Room();
  GameObject::CreateIn(scene, "Showroom")->AddComponent<engine::MeshRenderer>(GarageArt::Showroom());
  AddLight(scene, "KeyLight", engine::LightType::Directional, {}, {45, 30, 0}, {1, 0.97f, 0.9f}, 1.1f);
  AddLight(scene, "SpotLeft", engine::LightType::Spot, {-3, 4, -2}, {55, 55, 0}, {0.75f, 0.85f, 1}, 1.4f);
  AddLight(scene, "SpotRight", engine::LightType::Spot, {3, 4, 2}, {55, 235, 0}, {1, 0.85f, 0.6f}, 1.2f);

  GameObject* root = GameObject::CreateIn(scene, "GarageManager");
  auto* garage = root->AddComponent<GarageManager>();
  garage->BikeHolder = GameObject::Create("BikeHolder", root);
  GameObject* stand = GameObject::Create("BikePos", root);
  stand->transform().localPosition = {0, 0.12f, 0};
  stand->transform().SetLocalEulerAngles({0, kStandYaw, 0});
  garage->BikePos = stand;

  GameObject* target = GameObject::CreateIn(scene, "CameraTarget");
  target->transform().localPosition = kTarget;
  GameObject* home = Pose(scene, "MainPos", kHomePitch, kHomeYaw, kOrbitDistance);
  // Turned 70 degrees from home and a quarter nearer: yaw 85 at distance 3.75.
  GameObject* upgrade = Pose(scene, "GlovePos", 6, kHomeYaw + 70, kOrbitDistance * 0.75f);

  GameObject* camera = GameObject::CreateIn(scene, "GarageCamera");
  // The camera starts exactly in the home pose, so the view is right even before Rotation first
  // moves it.
  camera->transform().localPosition = home->transform().localPosition;
  camera->transform().SetLocalEulerAngles({kHomePitch, kHomeYaw, 0});
  camera->AddComponent<engine::Camera>()->fieldOfView = 45;
  auto* orbit = camera->AddComponent<Rotation>();
  orbit->target = target;
  orbit->mainPos = home;
  orbit->glovePos = upgrade;
  orbit->distance = kOrbitDistance;
  garage->camGara = orbit;
  ParticleLooks::AddManager(scene, {ParticleType::BikeUnlock, ParticleType::BikeUpgrade});
}

}  // namespace Orvane
