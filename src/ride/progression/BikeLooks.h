#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
namespace Orvane {
struct BikeModel;
struct CustomModel;
}  // namespace Orvane

// The looks the catalogue names: garage bike models, key-chain models and the materials of decals
// and gloves, made on first use and kept per name (one set per engine: Engine::Get<BikeLooks>()).
class BikeLooks {
 public:
  explicit BikeLooks(engine::Engine& engine);
  ~BikeLooks();

  static BikeLooks& Current();

  // The bike's garage model (BikeGara): the painted body and the rider, then the decal, the
  // key-chain holder and three upgrade effects, named by BikeCustomGaraInfo. Null for no name.
  const engine::GameObject* GarageModel(const Orvane::BikeModel& bike);
  // The key chain's model (Source); null for no name.
  const engine::GameObject* KeyChainModel(const Orvane::CustomModel& keyChain);
  // The material an item names (Mat), white when it names none.
  engine::Material ItemMaterial(const Orvane::CustomModel& item) const;

 private:
  std::map<std::string, std::unique_ptr<engine::GameObject>> models_;
};
