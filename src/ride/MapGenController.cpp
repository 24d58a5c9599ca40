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
  if (MapGenController* older = instance_.Get(); older && older != this) {
    engine::GameObject::Destroy(older->gameObject());
  }
  instance_ = engine::Ref<MapGenController>(this);
  PrepareMap();
}

void MapGenController::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

void MapGenController::OnCloned(const engine::CloneMap& map) {
  map.Remap(partTemplate);
  map.Remap(mapHolder);
  map.Remap(fenceTemplate);
  map.Remap(checkPointHolder);
  map.Remap(finishLineTemplate);
}

void MapGenController::PrepareMap() {
  mapCurIndex = 0;
  isFirstPart = true;
  GenNewPart();
  if (genMethod == GenMethod::Pooling) GenNewPart();
}

void MapGenController::GenNewPart() {
  engine::GameObject* part = partTemplate.Get();
  if (!part) return;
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
  if (isFirstPart) {
    isFirstPart = false;
    return;
  }
  engine::GameObject* holder = mapHolder.Get();
  if (!holder || holder->childCount() < 2) return;
  engine::GameObject* behind = holder->GetChild(0);
  behind->transform().SetPosition(transform().position() +
                                  engine::Vec3{0, 0, PartLength() * static_cast<float>(mapCurIndex)});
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
  for (size_t i = 0; i < holder->childCount(); ++i) engine::GameObject::Destroy(holder->GetChild(i));
}

void MapGenController::GenFinishPoint(float distance) {
  if (engine::GameObject* finish = finishLineTemplate.Get()) {
    CopyUnder(*finish, checkPointHolder.Get(), {0, 0, Const::zKm * distance});
  }
}

// Fences end to end from the start, as many as fit in the ride's length.
void MapGenController::GenTrafficFence(float distance) {
  engine::GameObject* fence = fenceTemplate.Get();
  auto* box = fence ? fence->GetComponent<engine::BoxCollider>() : nullptr;
  if (!box) return;
  int width = static_cast<int>(box->size.x * fence->transform().localScale.x);
  if (width < 1) return;
  int count = static_cast<int>(Const::zKm * distance / static_cast<float>(width));
  engine::Vec3 origin = fence->transform().localPosition;
  for (int i = 0; i < count; ++i) {
    CopyUnder(*fence, checkPointHolder.Get(), {origin.x, origin.y, 3.1f * static_cast<float>(i)});
  }
}
