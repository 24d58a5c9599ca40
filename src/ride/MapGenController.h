#pragma once
#include <array>
#include <vector>

#include "core/data/CheckPointModel.h"

#include "core/pool/StaticInstance.h"

enum class MapName { HighWay = 0, Desert = 1, City = 2, Winter = 3, Forest = 4 };
enum class GenMethod { Normal = 0, Pooling = 1 };

// Lays the road parts end to end along +z as the bike rides, removes the ones behind, and builds
// the ride's markers: the finish line and the time-trial fences. One per race scene; a newer one
// replaces an older one.
class MapGenController : public Orvane::StaticInstance<MapGenController> {
 public:
  MapName mapName = MapName::City;
  GenMethod genMethod = GenMethod::Normal;
  engine::Ref<engine::GameObject> partTemplate;
  engine::Ref<engine::GameObject> mapHolder;
  engine::Ref<engine::GameObject> fenceTemplate;
  int mapCurIndex = 0;
  bool isFirstPart = true;
  // The length of one part, by map.
  static constexpr std::array<float, 5> kPartLengths{3508, 648, 731.3f, 637.5f, 809.99f};
  std::array<float, 5> mapNextPositions = kPartLengths;
  engine::Ref<engine::GameObject> checkPointHolder;
  engine::Ref<engine::GameObject> finishLineTemplate;
  engine::Ref<engine::GameObject> checkPointTemplate;

  void Awake() override;
  void Refs(engine::RefVisitor& visit) override;

  void GenNewPart();
  // The bike passed a part's lay marker.
  void GenNextPart();
  // The bike entered a new part.
  void DeletePrevPart();

  void ClearPointHolder();
  void GenFinishPoint(float distance);
  void GenTrafficFence(float distance);
  // One marker per checkpoint at its distance in km: the last a finish line, the others checkpoints.
  void GenPointRFMode(const std::vector<Orvane::CheckPointModel>& points);
  void ResetState();

  float PartLength() const { return mapNextPositions[static_cast<size_t>(mapName)]; }

 private:
  void PrepareMap();
  void PlaceMarker(engine::GameObject* marker, float distance);
  void PoolNextPart();
};
