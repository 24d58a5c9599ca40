/*
 * Assembles a playable race scene in code: the look, road, traffic, cameras, input, particles,
 * pick-ups and ghosts. RegisterAll hands the scene manager one build function per map and time of
 * day, and each of them calls Build with the scene to fill. The helpers add a controller to a root
 * object, then point its references at child holders and at templates taken from RidePrefabs. The
 * ride camera has to be built before the crash camera, which keeps a reference to it.
 */
#include "ride/scenes/RaceSceneBuilder.h"

#include "core/art/RaceLook.h"
#include "core/data/GameCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "ride/BotController.h"
#include "ride/BotSpawnController.h"
#include "ride/BotSpawner.h"
#include "ride/CameraController.h"
#include "ride/CameraCrashController.h"
#include "ride/CameraRenderManager.h"
#include "ride/GhostManager.h"
#include "ride/InputController.h"
#include "ride/MapGenController.h"
#include "ride/ParticleManager.h"
#include "ride/RideLayers.h"
#include "ride/endless/ELItemSpawnController.h"
#include "ride/endless/ItemEndlessSpawner.h"
#include "ride/endless/LetterManager.h"
#include "ride/scenes/ParticleLooks.h"
#include "ride/scenes/RaceScenes.h"
#include "ride/scenes/RidePrefabs.h"

using engine::GameObject;
using engine::Ref;

namespace {

GameObject* Root(engine::Scene& scene, const char* name) { return GameObject::CreateIn(scene, name); }

void BuildRoad(engine::Scene& scene, MAP_TYPE map, MAP_TIME time) {
  RidePrefabs& prefabs = RidePrefabs::Current();
  GameObject* root = Root(scene, "MapGen");
  auto* road = root->AddComponent<MapGenController>();
  // Cast by value, so MapName and MAP_TYPE have to number the maps alike.
  road->mapName = static_cast<MapName>(map);
  road->partTemplate = Ref<GameObject>(prefabs.RoadPart(map, time));
  road->mapHolder = Ref<GameObject>(GameObject::Create("MapHolder", root));
  road->checkPointHolder = Ref<GameObject>(GameObject::Create("CheckPointHolder", root));
  road->finishLineTemplate = Ref<GameObject>(prefabs.FinishLine());
  road->fenceTemplate = Ref<GameObject>(prefabs.Fence());
  road->checkPointTemplate = Ref<GameObject>(prefabs.CheckPointMarker());
}

// Seconds between traffic waves over the bike's speed.
AnimationCurve TrafficInterval() {
  // Waves come closer together as the bike speeds up: 3 s apart at 50, 2 s at 100, 1 s at 200 and
  // 0.8 s at 300.
  return AnimationCurve({{50, 3.0f, 0, -0.02f}, {100, 2.0f, -0.015f, -0.015f}, {200, 1.0f, -0.006f, -0.002f},
                         {300, 0.8f, 0, 0}});
}

void BuildTraffic(engine::Scene& scene) {
  GameObject* root = Root(scene, "BotSpawner");
  auto* spawner = root->AddComponent<BotSpawnController>();
  GameObject* pools = GameObject::Create("Spawners", root);
  GameObject* models = GameObject::Create("Models", root);
  // Each car gets a pool and a model in the same pass, so the children of both parents stay in the
  // same order.
  for (const auto& car : RidePrefabs::Current().Cars()) {
    GameObject::Create(car->name() + "Pool", pools)->AddComponent<BotSpawner>();
    // The copy is switched off because it is a template and should not appear in the scene itself.
    GameObject::Instantiate(*car, models)->SetActive(false);
  }
  spawner->spawnersTrans = Ref<GameObject>(pools);
  spawner->modelsParent = Ref<GameObject>(models);
  spawner->BotHolder = Ref<GameObject>(GameObject::Create("BotHolder", root));
  spawner->spawnPos = Ref<GameObject>(GameObject::Create("SpawnPos", root));
  spawner->timeSpawnWithSpeed = TrafficInterval();
}

// One full swing over a time of 0 to 1. It starts and ends at zero, so it can be repeated without
// a jump: 0.02 peaks at +0.02 at 0.25 and at -0.02 at 0.75.
AnimationCurve Wobble(float amplitude) {
  return AnimationCurve({{0, 0, 0, 0}, {0.25f, amplitude, 0, 0}, {0.5f, 0, 0, 0}, {0.75f, -amplitude, 0, 0},
                         {1, 0, 0, 0}});
}

// A swing that dies away over 1.2: an amplitude of 0.15 goes to +0.15, -0.09 and +0.045, then back
// to 0, so no offset is left on the camera.
AnimationCurve HitShake(float amplitude) {
  return AnimationCurve({{0, 0, 0, 0}, {0.2f, amplitude, 0, 0}, {0.5f, -amplitude * 0.6f, 0, 0},
                         {0.8f, amplitude * 0.3f, 0, 0}, {1.2f, 0, 0, 0}});
}

// Cars are drawn up to where they are placed; everything else up to the far plane.
std::vector<float> TrafficCullDistances() {
  // Indexed by layer, so it needs Bot + 1 entries for the write below to be in range. A zero
  // leaves a layer at the far plane.
  std::vector<float> distances(RideLayers::Bot + 1, 0.0f);
  distances[RideLayers::Bot] = 320;
  return distances;
}

// Returns the object that carries the camera, not the root of the rig, because the crash camera
// refers to that object.
GameObject* BuildRideCamera(engine::Scene& scene) {
  GameObject* root = Root(scene, "MoveCam");
  auto* camera = root->AddComponent<CameraController>();
  GameObject* parent = GameObject::Create("CamParent", root);
  GameObject* lens = GameObject::Create("Camera", parent);
  lens->AddComponent<engine::Camera>();
  lens->AddComponent<CameraRenderManager>()->camLength = TrafficCullDistances();
  camera->camParent = Ref<GameObject>(parent);
  camera->cam = Ref<GameObject>(lens);
  camera->cameraShakeCurveX = Wobble(0.02f);
  camera->cameraShakeCurveY = Wobble(0.03f);
  camera->cameraHitShakeX = HitShake(0.05f);
  camera->cameraHitShakeY = HitShake(0.03f);
  // The strong pair keeps the timing of the normal one and only swings wider, here 0.15 against
  // 0.05.
  camera->cameraHitShakeXStrong = HitShake(0.15f);
  camera->cameraHitShakeYStrong = HitShake(0.08f);
  return lens;
}

void BuildCrashCamera(engine::Scene& scene, GameObject* rideCamera) {
  GameObject* root = Root(scene, "CamCrash");
  auto* crash = root->AddComponent<CameraCrashController>();
  GameObject* body = GameObject::Create("CrashBody", root);
  body->transform().localPosition = {0, 2.3f, 0};
  // Kinematic, so gravity does not pull the body down from its starting height of 2.3.
  body->AddComponent<engine::Rigidbody>()->SetKinematic(true);
  GameObject* lens = GameObject::Create("CrashCamera", body);
  lens->AddComponent<engine::Camera>()->depth = 1;
  // Starts switched off, so that only the ride camera draws at first.
  lens->SetActive(false);
  crash->mainCam = Ref<GameObject>(rideCamera);
  crash->crashCam = Ref<GameObject>(lens);
}

// Seconds between endless pick-ups over the bike's speed.
AnimationCurve PickUpInterval() {
  // Pick-ups come 4 s apart at 50, 3 s at 100 and 2 s at 200, where the keys end.
  return AnimationCurve({{50, 4.0f, 0, -0.02f}, {100, 3.0f, -0.015f, -0.01f}, {200, 2.0f, 0, 0}});
}

// Endless pick-ups and the letters' word; idle until a ride switches them on.
void BuildPickUps(engine::Scene& scene) {
  GameObject* root = Root(scene, "ELItemSpawnController");
  auto* spawner = root->AddComponent<ELItemSpawnController>();
  // If the catalogue has no endless items, the spawner keeps the data it was created with.
  if (const auto& items = Orvane::GameCatalogue::Default()->endlessItems) spawner->ItemData = *items;
  GameObject* pools = GameObject::Create("Spawners", root);
  GameObject* templates = GameObject::Create("Templates", root);
  // Pools and templates are made in step, one of each per type and None included, so both parents
  // list the types in the same order. A new type has to be added here to get either.
  for (ELItemType type : {ELItemType::None, ELItemType::Cash, ELItemType::Gold, ELItemType::Shield, ELItemType::Magnet,
                          ELItemType::Text}) {
    GameObject::Create(std::string(EnumName(type)) + "Pool", pools)->AddComponent<ItemEndlessSpawner>();
    GameObject::Instantiate(*RidePrefabs::Current().PickUp(type), templates)->SetActive(false);
  }
  spawner->SpawnerTrans = Ref<GameObject>(pools);
  spawner->templatesParent = Ref<GameObject>(templates);
  spawner->ItemHolder = Ref<GameObject>(GameObject::Create("ItemHolder", root));
  spawner->SpawnPos = Ref<GameObject>(GameObject::Create("SpawnPos", root));
  spawner->timeSpawnWithSpeed = PickUpInterval();
  Root(scene, "LetterManager")->AddComponent<LetterManager>();
}

}  // namespace

std::string RaceSceneBuilder::SceneName(MAP_TYPE map, MAP_TIME time) {
  // The table holds three times of day per map, map after map: map value 2 with time value 1 reads
  // entry 2 x 3 + 1 = 7. Both values have to lie within the table, and its order has to follow the
  // two enums.
  return Orvane::kRaceScenes[static_cast<size_t>(map) * 3 + static_cast<size_t>(time)];
}

void RaceSceneBuilder::Build(engine::Scene& scene, MAP_TYPE map, MAP_TIME time) {
  // Scenery and DayTime are also matched by value, so they have to stay in step with the map and
  // time enums.
  RaceLook(static_cast<Scenery>(map), static_cast<DayTime>(time)).Build();
  BuildRoad(scene, map, time);
  BuildTraffic(scene);
  GameObject* rideCamera = BuildRideCamera(scene);
  BuildCrashCamera(scene, rideCamera);
  Root(scene, "Input")->AddComponent<InputController>();
  // Templates are made only for the types listed here, so another effect played in a race has to
  // join the list.
  ParticleLooks::AddManager(scene, {ParticleType::BikeRub, ParticleType::FireworkWin});
  BuildPickUps(scene);
  Root(scene, "GhostManager")->AddComponent<GhostManager>();
}

void RaceSceneBuilder::RegisterAll(engine::SceneManager& scenes) {
  for (MAP_TYPE map : {MAP_TYPE::HIGHWAY, MAP_TYPE::DESERT, MAP_TYPE::CITY, MAP_TYPE::WINTER}) {
    for (MAP_TIME time : {MAP_TIME::NOON, MAP_TIME::EVENING, MAP_TIME::NIGHT}) {
      // Registers 4 x 3 = 12 scenes. The function is kept for later, after the loops have ended,
      // so it captures the map and time by value; references to the loop variables would dangle.
      scenes.Register(SceneName(map, time), [map, time](engine::Scene& scene) { Build(scene, map, time); });
    }
  }
}
