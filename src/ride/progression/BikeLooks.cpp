/*
 * Builds garage bikes and key chains from simple meshes and keeps each under its catalogue name,
 * so a later request for that name returns the same object. Both kinds share one map, which owns
 * them, so a bike and a key chain must not use the same name. Callers get const prototypes and
 * instantiate a copy to show or repaint. Item materials are not kept: each call pairs the item's
 * material name with a palette colour picked by its ID.
 */
#include "ride/progression/BikeLooks.h"

#include <array>

#include "core/art/BikeArt.h"
#include "core/data/BikeModel.h"
#include "core/data/CustomModel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "ride/progression/BikeCustomGaraInfo.h"
#include "ride/scenes/ParticleLooks.h"

using engine::Color;
using engine::GameObject;

namespace {

// Item colours by catalogue ID, for the materials and models the catalogue names.
constexpr std::array<Color, 8> kItemPalette = {
    Color{0.9f, 0.9f, 0.9f}, Color{0.08f, 0.08f, 0.09f}, Color{0.8f, 0.1f, 0.1f}, Color{0.1f, 0.35f, 0.85f},
    Color{0.95f, 0.75f, 0.1f}, Color{0.1f, 0.7f, 0.3f},  Color{0.6f, 0.2f, 0.75f}, Color{1.0f, 0.45f, 0.05f}};

// Dropping the sign before the modulo keeps the index inside the palette: ID 10 gives 10 % 8 = 2,
// the red entry, and so does -10.
Color ItemColor(int id) { return kItemPalette[static_cast<size_t>(id < 0 ? -id : id) % kItemPalette.size()]; }

std::shared_ptr<const engine::Mesh> DecalMesh() {
  engine::MeshBuilder b;
  b.Box({0, 0.99f, 0.12f}, {0.2f, 0.01f, 0.4f});  // a sticker along the top of the tank
  return b.Build();
}

std::shared_ptr<const engine::Mesh> KeyChainMesh() {
  engine::MeshBuilder b;
  b.Box({0, -0.03f, 0}, {0.005f, 0.06f, 0.005f});  // the chain
  b.Sphere({0, -0.08f, 0}, 0.025f, 6);
  return b.Build();
}

engine::ParticleSystem* UpgradeEffect(GameObject* parent, const char* name, float height) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().localPosition = {0, height, 0};
  auto* effect = object->AddComponent<engine::ParticleSystem>();
  ParticleLooks::UpgradeSparkle(*effect);
  return effect;
}

// Each class stands apart on the stand: a touring A, a longer B, a heavier C, a tall D and a low,
// long S with a fairing.
engine::Vec3 ClassProportions(BIKE_CLASS bikeClass) {
  // The factors are width, height and length: S comes out 6% wider, 14% lower and 22% longer than
  // A, which takes the default.
  switch (bikeClass) {
    case BIKE_CLASS::B:
      return {1.0f, 0.95f, 1.12f};
    case BIKE_CLASS::C:
      return {1.18f, 1.05f, 1.02f};
    case BIKE_CLASS::D:
      return {0.92f, 1.14f, 0.96f};
    case BIKE_CLASS::S:
      return {1.06f, 0.86f, 1.22f};
    default:
      return {1, 1, 1};
  }
}

std::shared_ptr<const engine::Mesh> FairingMesh() {
  engine::MeshBuilder b;
  b.Box({0, 0.82f, 0.55f}, {0.34f, 0.36f, 0.3f});  // nose cone over the front
  b.Box({0, 0.66f, -0.05f}, {0.4f, 0.2f, 0.7f});   // side panels
  return b.Build();
}

// Child order matters, because BikePaint::PaintChildren walks the children until one has no
// renderer. Body, Rider, the fairing of class S and Decal are within its reach; KeyChain has no
// renderer and ends the walk before anything added later.
std::unique_ptr<GameObject> BuildGarageBike(const Orvane::BikeModel& model) {
  auto root = GameObject::CreateDetached(model.BikeGara);
  GameObject* bike = root.get();
  GameObject* body = GameObject::Create("Body", bike);
  body->AddComponent<engine::MeshRenderer>(BikeArt::Bike());
  // The class scale goes on the body alone, so the rider, decal and key chain keep their own size
  // and place.
  body->transform().localScale = ClassProportions(model.Class);
  GameObject::Create("Rider", bike)->AddComponent<engine::MeshRenderer>(BikeArt::Rider());
  if (model.Class == BIKE_CLASS::S) {
    auto* fairing = GameObject::Create("Fairing", bike)->AddComponent<engine::MeshRenderer>();
    fairing->mesh = FairingMesh();
    fairing->materials = {engine::Material{"ShinyColor", Color::White()}};
  }
  GameObject* decal = GameObject::Create("Decal", bike);
  auto* decalRenderer = decal->AddComponent<engine::MeshRenderer>();
  decalRenderer->mesh = DecalMesh();
  decalRenderer->materials = {engine::Material{"Decal"}};
  // The holder stays empty here; GarageManager hangs the chosen key chain under it in the placed
  // copy.
  GameObject* keyChain = GameObject::Create("KeyChain", bike);
  keyChain->transform().localPosition = {0.12f, 1.0f, 0.45f};  // hanging from the handlebar
  BikeArt::BuildGloves(bike);

  auto* info = bike->AddComponent<BikeCustomGaraInfo>();
  info->decal = decal;
  info->keyChain = keyChain;
  info->ParticleSystemUpgrade = UpgradeEffect(bike, "Upgrade", 0.2f);
  info->ParticleSystemUpgrade2 = UpgradeEffect(bike, "Upgrade2", 0.7f);
  info->ParticleSystemUpgrade3 = UpgradeEffect(bike, "Upgrade3", 1.2f);
  return root;
}

std::unique_ptr<GameObject> BuildKeyChain(const std::string& name, int id) {
  auto root = GameObject::CreateDetached(name);
  auto* renderer = root->AddComponent<engine::MeshRenderer>();
  renderer->mesh = KeyChainMesh();
  renderer->materials = {engine::Material{name, ItemColor(id)}};
  return root;
}

}  // namespace

BikeLooks::BikeLooks(engine::Engine&) {}

// Defined where GameObject is a complete type, which unique_ptr needs to delete the models.
BikeLooks::~BikeLooks() = default;

BikeLooks& BikeLooks::Current() { return engine::Engine::Current().Get<BikeLooks>(); }

const GameObject* BikeLooks::GarageModel(const Orvane::BikeModel& bike) {
  // Refused before the map is touched, since operator[] would add an entry for the empty name.
  if (bike.BikeGara.empty()) return nullptr;
  // The first request adds a null slot that the next line fills; references to std::map elements
  // stay valid when others are added.
  auto& model = models_[bike.BikeGara];
  if (!model) model = BuildGarageBike(bike);
  return model.get();
}

const GameObject* BikeLooks::KeyChainModel(const Orvane::CustomModel& keyChain) {
  if (keyChain.Source.empty()) return nullptr;
  // The key is Source alone, so the first item to ask for a name fixes the colour: a second one
  // with the same Source but another ID gets the same model.
  auto& model = models_[keyChain.Source];
  if (!model) model = BuildKeyChain(keyChain.Source, keyChain.ID);
  return model.get();
}

engine::Material BikeLooks::ItemMaterial(const Orvane::CustomModel& item) const {
  if (item.Mat.empty()) return engine::Material{};
  return engine::Material{item.Mat, ItemColor(item.ID)};
}
