/*
 * Builds the detached template objects that races copy: bikes, traffic cars, road parts, the
 * finish line, the fence, the checkpoint and the endless pick-ups. File-local builders assemble
 * each object tree, add its components and wire their references; RidePrefabs owns the finished
 * roots. Cars and the three fixed props are built in the constructor, while bikes, road parts and
 * pick-ups are built on first request and then served from maps. Small helpers set the trigger
 * boxes and layers in one place, so a template's footprint and its collision layer are decided
 * together.
 */
#include "ride/scenes/RidePrefabs.h"

#include <utility>
#include <vector>

#include "core/art/BikeArt.h"
#include "core/art/CarArt.h"
#include "core/art/PickupArt.h"
#include "core/art/RaceLook.h"
#include "core/art/RoadArt.h"
#include "core/art/SoundArt.h"
#include "core/data/WordData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "ride/BikeCollisionHandler.h"
#include "ride/BikeController.h"
#include "ride/BikeFrontSensor.h"
#include "ride/BikeSound.h"
#include "ride/BotController.h"
#include "ride/BotDespawner.h"
#include "ride/BotLightController.h"
#include "ride/CheckPoint.h"
#include "ride/CollisionDetection.h"
#include "ride/FinishPoint.h"
#include "ride/GenPartPoint.h"
#include "ride/HUDController.h"
#include "ride/HandAnimController.h"
#include "ride/HandPoses.h"
#include "ride/LaneDetection.h"
#include "ride/LightController.h"
#include "ride/NearMissDetection.h"
#include "ride/RideLayers.h"
#include "ride/SensorController.h"
#include "ride/StartPoint.h"
#include "ride/WeatherController.h"
#include "ride/endless/CashItemEL.h"
#include "ride/endless/GoldItemEL.h"
#include "ride/endless/ItemEndlessDespawner.h"
#include "ride/endless/MagnetItemEL.h"
#include "ride/endless/RotateItemIngame.h"
#include "ride/endless/ShieldItemEL.h"
#include "ride/endless/TextItemEL.h"
#include "ride/progression/IngameCustomManager.h"
#include "ride/scenes/ParticleLooks.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// One row of the traffic table. BuildCar derives sensors, lights, wheels, near-miss zones and
// shadow from size, so changing a row moves all of them together.
struct CarShape {
  const char* name;
  CarArt::Body body;
  Vec3 size;  // width, height, length of the body
  bool truck;
};

// The order here sets the order of the car list: the whole table is walked once for each paint.
const CarShape kCarShapes[] = {
    {"Sedan", CarArt::Body::Sedan, {1.8f, 1.45f, 4.5f}, false},
    {"Hatchback", CarArt::Body::Hatchback, {1.75f, 1.5f, 3.9f}, false},
    {"Suv", CarArt::Body::Suv, {1.95f, 1.85f, 4.7f}, false},
    {"Van", CarArt::Body::Van, {2.0f, 2.2f, 5.0f}, false},
    {"Truck", CarArt::Body::Truck, {2.4f, 3.3f, 7.0f}, true},
};
// Each body comes in this many paints, each a car model with its own pool.
constexpr int kPaintsPerBody = 2;

// The position is relative to the parent, so nested calls add up: CamPivot at (0, 0.3, 0.2) under
// PivotOrbit at (0, 1.55, -0.35) rests at (0, 1.85, -0.15) from the bike.
GameObject* Child(GameObject* parent, const char* name, Vec3 position = {}) {
  GameObject* child = GameObject::Create(name, parent);
  child->transform().localPosition = position;
  return child;
}

// A shadow on the road under a vehicle of this footprint.
void AddShadow(GameObject* vehicle, float width, float length) {
  // The footprint is applied as scale on x and z, which lets vehicles of different sizes share
  // RoadArt::Shadow().
  GameObject* shadow = Child(vehicle, "Shadow");
  shadow->transform().localScale = {width, 1, length};
  shadow->AddComponent<engine::MeshRenderer>(RoadArt::Shadow());
}

// A gloved hand that the hand animation drives through these poses; returns its animator.
engine::Animator* PosedHand(GameObject* glove, std::vector<HandPoses::Pose> poses) {
  auto* animator = glove->AddComponent<engine::Animator>();
  auto* posed = glove->AddComponent<HandPoses>();
  // HandPoses gets the animator that sits on the same glove, so the one returned to
  // HandAnimController is also the one the poses follow.
  posed->hand = engine::Ref<engine::Animator>(animator);
  posed->poses = std::move(poses);
  return animator;
}

// The right hand rolls the throttle back about the grip and reaches forward onto the brake lever;
// the left hand pulls the clutch lever once for each gear change.
void PoseHands(GameObject* body, HandAnimController* hands) {
  const HandPoses::Pose throttle{HandAnimController::gas, {-28, 0, 0}, {0, 0.012f, -0.01f}};
  const HandPoses::Pose brake{HandAnimController::brake, {22, 0, 0}, {0, -0.01f, 0.03f}};
  const HandPoses::Pose clutch{HandAnimController::clutch, {22, 0, 0}, {0, -0.01f, 0.03f}, true};
  // The glove paths must exist in the model from BikeArt::Build, because PosedHand uses the found
  // object without a null check. Renaming a glove there means changing these paths too.
  hands->rightHand = engine::Ref<engine::Animator>(PosedHand(body->FindChild("Gloves/GloveR"), {throttle, brake}));
  hands->leftHand = engine::Ref<engine::Animator>(PosedHand(body->FindChild("Gloves/GloveL"), {clutch}));
}

// Sets the layer of the object itself as well as adding the box, so an object that needs a
// different layer for its collider needs its own child, as a car's Body has. Boxes that stand on
// the ground pass a centre at half their height: height 6 with centre 3 spans 0 to 6.
engine::BoxCollider* Trigger(GameObject* object, Vec3 size, Vec3 center, int layer) {
  object->layer = layer;
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->center = center;
  box->isTrigger = true;
  return box;
}

// Builds one bike template and hands its ownership to the caller. The name is used here only for
// the root object. Parts come first, then the components that refer to them, and BikeController
// last, since it links to nearly everything made before it.
std::unique_ptr<GameObject> BuildBike(const std::string& name) {
  auto root = GameObject::CreateDetached(name);
  GameObject* bike = root.get();
  bike->layer = RideLayers::Bike;
  Trigger(bike, {0.8f, 1.4f, 2.2f}, {0, 0.7f, 0}, RideLayers::Bike);
  bike->AddComponent<BikeCollisionHandler>();
  AddShadow(bike, 0.7f, 2.0f);

  // The rider's eyes, behind and above the handlebar: the hood view looks from here over the dashboard,
  // the fairing and the gloved hands on the grips.
  GameObject* pivot = Child(bike, "PivotOrbit", {0, 1.55f, -0.35f});
  GameObject* camPivot = Child(pivot, "CamPivot", {0, 0.3f, 0.2f});
  // The model leans as a whole; its headlight is the bike's.
  GameObject* body = BikeArt::Build(bike);
  // Steering and HeadPivot hang under the body and therefore follow its lean, whereas the camera
  // pivots and the sensors hang under the bike root and do not.
  GameObject* steering = Child(body, "Steering", {0, 1.0f, 0.7f});
  GameObject* head = Child(body, "HeadPivot", {0, 1.5f, 0});
  GameObject* sensors = Child(bike, "Sensors");
  GameObject* front = Child(sensors, "FrontSensor", {0, 0.6f, 1.3f});
  GameObject* lane = Child(sensors, "LaneDetection");
  GameObject* headLight = body->FindChild("HeadLight");
  // The light starts switched off; LightController receives the reference to it just below.
  headLight->SetActive(false);
  GameObject* snow = Child(bike, "Snow", {0, 8, 20});

  auto* frontSensor = front->AddComponent<BikeFrontSensor>();
  frontSensor->bikeRoot = engine::Ref<GameObject>(bike);
  auto* laneDetection = lane->AddComponent<LaneDetection>();
  auto* light = bike->AddComponent<LightController>();
  light->headLight = engine::Ref<GameObject>(headLight);
  auto* snowEffect = snow->AddComponent<engine::ParticleSystem>();
  ParticleLooks::Snow(*snowEffect);
  bike->AddComponent<WeatherController>()->parSnow = engine::Ref<engine::ParticleSystem>(snowEffect);
  PoseHands(body, bike->AddComponent<HandAnimController>());
  // The paint material shows the colour the ride's paint sets.
  for (engine::MeshRenderer* mesh : body->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    for (engine::Material& material : mesh->materials) {
      // Paintable materials are recognised by this exact name, so a bike model that names its
      // paint otherwise would keep its fixed colour. Other materials, such as those of the gloves,
      // are left alone unless they share the name.
      if (material.name == "ShinyColor") material.colorProperty = IngameCustomManager::kPaintProperty;
    }
  }
  auto* looks = bike->AddComponent<IngameCustomManager>();
  looks->keyChainPos = engine::Ref<GameObject>(Child(body, "KeyChain", {0, 1.05f, 0.75f}));
  looks->glove = engine::Ref<GameObject>(body->FindChild("Gloves"));
  // The whole model is registered as a single bike part.
  looks->bikePart.emplace_back(body);
  bike->AddComponent<HUDController>();
  auto* engineNote = bike->AddComponent<engine::AudioSource>();
  engineNote->SetClip(SoundArt::EngineNote());
  engineNote->SetLoop(true);
  // Keeps a freshly copied bike silent until the engine note is started explicitly; it then loops.
  engineNote->playOnAwake = false;
  auto* sound = bike->AddComponent<BikeSound>();
  sound->audioCarEngine = engine::Ref<engine::AudioSource>(engineNote);

  auto* controller = bike->AddComponent<BikeController>();
  controller->frontLiftCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  controller->frontLiftDownCurve = AnimationCurve::Linear(0, 0, 1, 1);
  // Falls from 1 at the start to 0.3 at the end, so halfway along it gives 0.65.
  controller->acceleration1GearCurve = AnimationCurve::Linear(0, 1, 1, 0.3f);
  controller->pivotOrbit = engine::Ref<GameObject>(pivot);
  controller->camPivot = engine::Ref<GameObject>(camPivot);
  controller->headPivot = engine::Ref<GameObject>(head);
  // A copy of the pivot's resting place, read from the transform so that it stays equal to the
  // position given above, (0, 1.55, -0.35).
  controller->pivotPos = pivot->transform().localPosition;
  controller->bikeTransform = engine::Ref<GameObject>(bike);
  controller->bodyTransform = engine::Ref<GameObject>(body);
  controller->steeringTransform = engine::Ref<GameObject>(steering);
  controller->laneDetection = engine::Ref<LaneDetection>(laneDetection);
  controller->bikeFrontSensor = engine::Ref<BikeFrontSensor>(frontSensor);
  controller->lightController = engine::Ref<LightController>(light);
  controller->bikeSound = engine::Ref<BikeSound>(sound);
  // Width and length match the x and z of the bike's trigger box, 0.8 by 2.2; change both
  // together.
  controller->controllerData.size = {0.8f, 2.2f};
  // Sound and controller refer to each other, so this half of the link has to wait until the
  // controller exists.
  sound->bikeController = engine::Ref<BikeController>(controller);
  return root;
}

// Each car light starts inactive, so a copied car shows none until its light controller turns one
// on.
GameObject* Light(GameObject* lights, const char* name, Vec3 position) {
  GameObject* light = Child(lights, name, position);
  light->SetActive(false);
  return light;
}

// Builds one traffic car with its origin on the ground at the middle of the body. For the Sedan,
// 1.8 wide and 4.5 long, halfX is 0.9 and halfZ 2.25, which puts the front sensor at z 2.55 and
// the wheels at x ±0.9, z ±1.575. BotController is filled in last with the sensor and light
// controllers it depends on.
std::unique_ptr<GameObject> BuildCar(const CarShape& shape, int paint) {
  auto root = GameObject::CreateDetached(std::string(shape.name) + std::to_string(paint));
  GameObject* car = root.get();
  float halfX = shape.size.x * 0.5f;
  float halfZ = shape.size.z * 0.5f;

  GameObject* bodyObject = Child(car, "Body");
  // The collider belongs to the Body child, not the car root, so the Bot layer is set there;
  // CollisionDetection sits beside it, and BotController gets the box by reference.
  engine::BoxCollider* bodyBox = Trigger(bodyObject, shape.size, {0, shape.size.y * 0.5f, 0}, RideLayers::Bot);
  bodyObject->AddComponent<CollisionDetection>();

  GameObject* sensors = Child(car, "Sensors");
  GameObject* left = Child(sensors, "LeftSensor", {-halfX, 0.8f, 0});
  // The side sensors take opposite quarter turns so that one looks out of each side, while the
  // front sensor keeps the car's own heading.
  left->transform().localRotation = engine::Quat::Euler(0, -90, 0);
  GameObject* right = Child(sensors, "RightSensor", {halfX, 0.8f, 0});
  right->transform().localRotation = engine::Quat::Euler(0, 90, 0);
  GameObject* front = Child(sensors, "FrontSensor", {0, 0.8f, halfZ + 0.3f});

  GameObject* lights = Child(car, "Lights");
  GameObject* leftLight = Light(lights, "Left", {-halfX, 0.8f, -halfZ});
  GameObject* rightLight = Light(lights, "Right", {halfX, 0.8f, -halfZ});
  GameObject* brake = Light(lights, "Brake", {0, 0.8f, -halfZ});
  // The flares are children of the brake light, so they switch with it. They sit at 80% of the
  // half width, x ±0.72 on the Sedan.
  Child(brake, "Flare0", {-halfX * 0.8f, 0, 0});
  Child(brake, "Flare1", {halfX * 0.8f, 0, 0});
  GameObject* frontLight = Light(lights, "Front", {0, 0.8f, halfZ});
  GameObject* frontFake = Light(lights, "FrontFake", {0, 0.8f, halfZ});

  // Near-miss zones beside the body: passing within 2.6 of the car's side (the next lane over).
  GameObject* zones = Child(car, "NearMiss");
  Vec3 zoneSize{2.6f, shape.size.y, shape.size.z};
  // The zone's centre is half its own width (1.3) outside the body, so it begins exactly at the
  // car's side without overlapping it. On the Sedan the centre is at 2.2 and the zone covers 0.9
  // to 3.5 from the middle. If the 2.6 changes, the 1.3 must become half the new value.
  GameObject* leftZone = Child(zones, "Left", {-(halfX + 1.3f), 0, 0});
  // The zones use layer 0, which keeps them apart from the Bot layer of the solid body's box.
  Trigger(leftZone, zoneSize, {0, shape.size.y * 0.5f, 0}, 0);
  leftZone->AddComponent<NearMissDetection>();
  GameObject* rightZone = Child(zones, "Right", {halfX + 1.3f, 0, 0});
  Trigger(rightZone, zoneSize, {0, shape.size.y * 0.5f, 0}, 0);
  rightZone->AddComponent<NearMissDetection>();

  GameObject* wheels = Child(car, "Wheels");
  AddShadow(car, shape.size.x + 0.3f, shape.size.z + 0.4f);
  GameObject* model = Child(car, "Model");
  model->AddComponent<engine::MeshRenderer>(CarArt::Car(shape.body, CarArt::Paint(paint)));
  auto* controller = car->AddComponent<BotController>();
  controller->body = engine::Ref<engine::BoxCollider>(bodyBox);
  controller->model = engine::Ref<GameObject>(model);
  // Adds the wheels left side first, and rear before front on each side, so the list runs rear
  // left, front left, rear right, front right.
  for (float x : {-halfX, halfX}) {
    for (float z : {-halfZ * 0.7f, halfZ * 0.7f}) {
      controller->transWheels.emplace_back(Child(wheels, "Wheel", {x, 0.35f, z}));
    }
  }
  controller->isTruck = shape.truck;

  auto* sensor = car->AddComponent<SensorController>();
  sensor->LeftSensor = engine::Ref<GameObject>(left);
  sensor->RightSensor = engine::Ref<GameObject>(right);
  sensor->FrontSensor = engine::Ref<GameObject>(front);
  auto* light = car->AddComponent<BotLightController>();
  light->Left = engine::Ref<GameObject>(leftLight);
  light->Right = engine::Ref<GameObject>(rightLight);
  light->Brake = engine::Ref<GameObject>(brake);
  light->Front = engine::Ref<GameObject>(frontLight);
  light->FrontFake = engine::Ref<GameObject>(frontFake);
  controller->sensorController = engine::Ref<SensorController>(sensor);
  controller->lightController = engine::Ref<BotLightController>(light);
  // The despawner points back to the controller of its own car.
  car->AddComponent<BotDespawner>()->parent = engine::Ref<BotController>(controller);
  return root;
}

// One road part: the marker that removes the part behind sits just past its start, the one that
// lays the next part a third of the way along.
std::unique_ptr<GameObject> BuildRoadPart(const RaceLook& look, float length) {
  auto root = GameObject::CreateDetached("RoadPart");
  RoadArt::BuildRoadPart(root.get(), look, length);
  // The marker is one unit deep around z 5, so a vehicle meets it from 4.5 to 5.5 into the part.
  GameObject* start = Child(root.get(), "StartPoint", {0, 0, 5});
  Trigger(start, {20, 6, 1}, {0, 3, 0}, RideLayers::Marker);
  start->AddComponent<StartPoint>();
  // Scales with the part, unlike the start marker: a length of 100 would put it at z 30. On parts
  // of about 17 or shorter it would fall at or before the start marker and the two would be met in
  // the other order.
  GameObject* lay = Child(root.get(), "GenPartPoint", {0, 0, length * 0.3f});
  Trigger(lay, {20, 6, 1}, {0, 3, 0}, RideLayers::Marker);
  lay->AddComponent<GenPartPoint>();
  return root;
}

// The trigger has the same 20 by 6 by 1 shape as the road and checkpoint markers, so it spans the
// road from the ground up to 6.
std::unique_ptr<GameObject> BuildFinishLine() {
  auto root = GameObject::CreateDetached("FinishLine");
  Trigger(root.get(), {20, 6, 1}, {0, 3, 0}, RideLayers::Marker);
  root->AddComponent<FinishPoint>();
  root->AddComponent<engine::MeshRenderer>(RoadArt::FinishLine());
  return root;
}

// A length of fence along the centre line; its box gives its length (it blocks nothing, so it
// stays out of the physics world).
std::unique_ptr<GameObject> BuildFence() {
  auto root = GameObject::CreateDetached("Fence");
  root->transform().localRotation = engine::Quat::Euler(0, 90, 0);
  auto* box = root->AddComponent<engine::BoxCollider>();
  box->size = {3.1f, 1, 0.2f};
  // The box stays on the object with its size readable, although it is disabled. Its 3.1 is
  // measured along local x, which the quarter turn of the root lays along the road.
  box->SetEnabled(false);
  // The panel is drawn along z; the object is turned so that its box runs along z too.
  GameObject* panel = Child(root.get(), "Panel");
  // Cancels the root's turn, leaving the panel with no net rotation, so art drawn along z still
  // runs along z.
  panel->transform().localRotation = engine::Quat::Euler(0, -90, 0);
  panel->AddComponent<engine::MeshRenderer>(RoadArt::Fence());
  return root;
}

// A checkpoint: a marker across the road that nothing draws.
std::unique_ptr<GameObject> BuildCheckPoint() {
  auto root = GameObject::CreateDetached("CheckPoint");
  Trigger(root.get(), {20, 6, 1}, {0, 3, 0}, RideLayers::Marker);
  root->AddComponent<CheckPoint>();
  return root;
}

// Shared body of the pick-ups: a marker trigger, the item component, its despawner and a spinning
// Look child. Item must derive from ItemEndless and have a despawner reference, because the two
// are linked both ways. The collider is on the root, so the spin of Look does not turn it.
template <class Item>
Item* AddPickUp(GameObject* root, engine::Model model) {
  Trigger(root, {2, 3, 2}, {0, 1.2f, 0}, RideLayers::Marker);
  auto* item = root->AddComponent<Item>();
  auto* despawner = root->AddComponent<ItemEndlessDespawner>();
  despawner->parent = engine::Ref<ItemEndless>(item);
  item->despawner = engine::Ref<ItemEndlessDespawner>(despawner);
  GameObject* look = Child(root, "Look");
  look->AddComponent<RotateItemIngame>();
  // A model without a mesh gets no renderer; the letter pick-up passes an empty one and hangs its
  // own tiles under Look.
  if (model.mesh) look->AddComponent<engine::MeshRenderer>(model);
  return item;
}

// The letter pick-up: one tile per letter under "Letters", the one carried shown.
void AddLetterPickUp(GameObject* root) {
  auto* text = AddPickUp<TextItemEL>(root, {});
  GameObject* letters = Child(root->FindChild("Look"), "Letters");
  for (char letter : Orvane::WordData::kLetters) {
    // Each tile is named by its single letter, for instance a child called "A" for the letter A,
    // and starts hidden.
    GameObject* tile = Child(letters, std::string(1, letter).c_str());
    tile->AddComponent<engine::MeshRenderer>(PickupArt::LetterTile(letter));
    tile->SetActive(false);
  }
  // The item gets the parent of the tiles rather than one tile, because which letter is shown
  // differs between copies.
  text->parText = engine::Ref<GameObject>(letters);
}

// The root is named after the kind, with "PickUp" appended to what EnumName returns.
std::unique_ptr<GameObject> BuildPickUp(ELItemType type) {
  auto root = GameObject::CreateDetached(std::string(EnumName(type)) + "PickUp");
  switch (type) {
    case ELItemType::Cash:
      AddPickUp<CashItemEL>(root.get(), PickupArt::Coin());
      break;
    case ELItemType::Gold:
      AddPickUp<GoldItemEL>(root.get(), PickupArt::Gem());
      break;
    case ELItemType::Shield:
      AddPickUp<ShieldItemEL>(root.get(), PickupArt::Shield());
      break;
    case ELItemType::Magnet:
      AddPickUp<MagnetItemEL>(root.get(), PickupArt::Magnet());
      break;
    case ELItemType::Text:
      AddLetterPickUp(root.get());
      break;
    // None yields a bare object without trigger or item, so callers get a valid pointer here too.
    case ELItemType::None:
      break;
  }
  return root;
}

}  // namespace

// Builds what does not depend on a map, a bike or a pick-up kind.
RidePrefabs::RidePrefabs(engine::Engine& /*engine*/) {
  for (int paint = 0; paint < kPaintsPerBody; ++paint) {
    // Paint is the outer loop, so the list holds all five bodies in the first paint, then all five
    // in the second: the Truck is at index 4 and again at 9. Adding kBodyCount in the second round
    // gives the same body a different paint number and, since the number is part of the name, a
    // different name.
    for (const CarShape& shape : kCarShapes) cars_.push_back(BuildCar(shape, paint * CarArt::kBodyCount + static_cast<int>(shape.body)));
  }
  finishLine_ = BuildFinishLine();
  fence_ = BuildFence();
  checkPoint_ = BuildCheckPoint();
}

// Defined here because the header only forward-declares GameObject, and the unique_ptr members
// need the complete type to delete it.
RidePrefabs::~RidePrefabs() = default;

// Goes through the current engine, so the templates belong to that engine and pointers to them
// must not outlive it.
RidePrefabs& RidePrefabs::Current() { return engine::Engine::Current().Get<RidePrefabs>(); }

// The returned template stays owned by this object, and later calls with the same name return the
// same pointer. Adding other bikes does not move it.
const GameObject* RidePrefabs::BikeIngame(const std::string& name) {
  if (name.empty()) return nullptr;
  // Indexing inserts an empty slot for a new name, which the next line fills; the reference lets
  // both steps share one lookup.
  auto& bike = bikes_[name];
  if (!bike) bike = BuildBike(name);
  return bike.get();
}

// Keeps one template for each pair of map and time, built when first asked for, so a race pays
// only for the road it uses.
GameObject* RidePrefabs::RoadPart(MAP_TYPE map, MAP_TIME time) {
  auto& part = roadParts_[{map, time}];
  if (!part) {
    // The casts go by number, so MAP_TYPE must stay in step with Scenery and MAP_TIME with
    // DayTime; reordering one enum alone would give a map the wrong look.
    RaceLook look(static_cast<Scenery>(map), static_cast<DayTime>(time));
    // The map's number is also the index into kPartLengths, so a new map needs an entry there at
    // the same position.
    part = BuildRoadPart(look, MapGenController::kPartLengths[static_cast<size_t>(map)]);
  }
  return part.get();
}

// Built on first request and cached by kind, None included.
GameObject* RidePrefabs::PickUp(ELItemType type) {
  auto& item = pickUps_[type];
  if (!item) item = BuildPickUp(type);
  return item.get();
}
