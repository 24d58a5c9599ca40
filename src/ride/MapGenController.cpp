/*
 * Road parts are placed by a running count: mapCurIndex times the part length gives the next
 * position, whether a part is copied or moved. The children of mapHolder stay in order of age, so
 * child 0 is the one furthest behind, to be deleted in Normal or moved ahead in Pooling. Finish
 * line, checkpoints and fences live under a separate holder and can be cleared without touching
 * the road.
 */
#include "ride/MapGenController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "ride/Const.h"

namespace {

engine::GameObject* CopyUnder(engine::GameObject& original, engine::GameObject* parent, const engine::Vec3& position) {
  engine::GameObject* copy = engine::GameObject::Instantiate(original, parent);
  copy->transform().SetPosition(position);
  copy->SetActive(true);
  return copy;
}

}  // namespace

void MapGenController::Awake() {
  // Asked before the base Awake, while Instance() can still name the older generator.
  if (MapGenController* older = Instance(); older && older != this) {
    engine::GameObject::Destroy(older->gameObject());
  }
  StaticInstance::Awake();
  PrepareMap();
}

void MapGenController::Refs(engine::RefVisitor& visit) {
  visit(partTemplate);
  visit(mapHolder);
  visit(fenceTemplate);
  visit(checkPointHolder);
  visit(finishLineTemplate);
  visit(checkPointTemplate);
}

void MapGenController::PrepareMap() {
  ResetState();
  GenNewPart();
  // Pooling never copies another part later, and PoolNextPart needs two to leapfrog.
  if (genMethod == GenMethod::Pooling) GenNewPart();
}

void MapGenController::ResetState() {
  mapCurIndex = 0;
  isFirstPart = true;
}

void MapGenController::GenNewPart() {
  engine::GameObject* part = partTemplate.Get();
  if (!part) return;
  // On the City map, with parts of 731.3, the first three lie at 0, 731.3 and 1462.6 from this
  // object.
  engine::Vec3 position = transform().position() + engine::Vec3{0, 0, PartLength() * static_cast<float>(mapCurIndex)};
  CopyUnder(*part, mapHolder.Get(), position);
  mapCurIndex += 1;
}

void MapGenController::GenNextPart() {
  if (genMethod == GenMethod::Normal) {
    GenNewPart();
  } else {
    PoolNextPart();
  }
}

// Two parts leapfrog: the one behind jumps ahead of the other.
void MapGenController::PoolNextPart() {
  // On the first call the second part already lies ahead and the bike is still on the first, so
  // nothing may move yet.
  if (isFirstPart) {
    isFirstPart = false;
    return;
  }
  engine::GameObject* holder = mapHolder.Get();
  if (!holder || holder->childCount() < 2) return;
  engine::GameObject* behind = holder->GetChild(0);
  behind->transform().SetPosition(transform().position() +
                                  engine::Vec3{0, 0, PartLength() * static_cast<float>(mapCurIndex)});
  // Keeps child 0 the hindmost part; without it the next call would move the same part again.
  behind->SetAsLastSibling();
  mapCurIndex += 1;
}

void MapGenController::DeletePrevPart() {
  if (genMethod != GenMethod::Normal) return;
  if (isFirstPart) {
    isFirstPart = false;
    return;
  }
  engine::GameObject* holder = mapHolder.Get();
  if (holder && holder->childCount() > 0) engine::GameObject::Destroy(holder->GetChild(0));
}

void MapGenController::ClearPointHolder() {
  engine::GameObject* holder = checkPointHolder.Get();
  if (!holder) return;
  // Counting up relies on Destroy leaving the child list as it is during the loop; if children
  // left at once, every second one would be skipped.
  for (size_t i = 0; i < holder->childCount(); ++i) engine::GameObject::Destroy(holder->GetChild(i));
}

void MapGenController::GenFinishPoint(float distance) { PlaceMarker(finishLineTemplate.Get(), distance); }

void MapGenController::PlaceMarker(engine::GameObject* marker, float distance) {
  // The distance is in kilometres and measured from the world origin, not from this object as the
  // road parts are.
  if (marker) CopyUnder(*marker, checkPointHolder.Get(), {0, 0, Const::zKm * distance});
}

void MapGenController::GenPointRFMode(const std::vector<Orvane::CheckPointModel>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    // A single point becomes the finish line, and an empty list places nothing.
    bool last = i + 1 == points.size();
    PlaceMarker(last ? finishLineTemplate.Get() : checkPointTemplate.Get(), points[i].Distance);
  }
}

// Fences end to end from the start, as many as fit in the ride's length.
void MapGenController::GenTrafficFence(float distance) {
  engine::GameObject* fence = fenceTemplate.Get();
  auto* box = fence ? fence->GetComponent<engine::BoxCollider>() : nullptr;
  if (!box) return;
  int width = static_cast<int>(box->size.x * fence->transform().localScale.x);
  // The width is cut to a whole number, so anything under 1 becomes 0 and would be a division by
  // zero below.
  if (width < 1) return;
  int count = static_cast<int>(Const::zKm * distance / static_cast<float>(width));
  engine::Vec3 origin = fence->transform().localPosition;
  for (int i = 0; i < count; ++i) {
    CopyUnder(*fence, checkPointHolder.Get(), {origin.x, origin.y, 3.1f * static_cast<float>(i)});
  }
}
