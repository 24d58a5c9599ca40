#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/ItemEndlessData.h"
#include "ride/MapGenController.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The ride's templates, built once per engine (Engine::Get<RidePrefabs>()) and copied into race
// scenes: the bikes' ride models, the traffic cars, the road parts of each map, the finish line,
// the time-trial fence.
class RidePrefabs {
 public:
  explicit RidePrefabs(engine::Engine& engine);
  ~RidePrefabs();

  static RidePrefabs& Current();

  // The ride model named by a bike of the catalogue; null for an empty name.
  const engine::GameObject* BikeIngame(const std::string& name);
  // The car models, in pool order.
  const std::vector<std::unique_ptr<engine::GameObject>>& Cars() const { return cars_; }
  // A road part of the map, lit for the time of day.
  engine::GameObject* RoadPart(MAP_TYPE map, MAP_TIME time);
  engine::GameObject* FinishLine() const { return finishLine_.get(); }
  engine::GameObject* Fence() const { return fence_.get(); }
  // The endless pick-up of a kind (an empty object for None), and a checkpoint marker.
  engine::GameObject* PickUp(ELItemType type);
  engine::GameObject* CheckPointMarker() const { return checkPoint_.get(); }

 private:
  std::map<std::string, std::unique_ptr<engine::GameObject>> bikes_;
  std::vector<std::unique_ptr<engine::GameObject>> cars_;
  std::map<std::pair<MAP_TYPE, MAP_TIME>, std::unique_ptr<engine::GameObject>> roadParts_;
  std::unique_ptr<engine::GameObject> finishLine_;
  std::unique_ptr<engine::GameObject> fence_;
  std::unique_ptr<engine::GameObject> checkPoint_;
  std::map<ELItemType, std::unique_ptr<engine::GameObject>> pickUps_;
};
