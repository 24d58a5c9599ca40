/*
 * Points PoolHolder at an existing scene object, or leaves it unchanged.
 */
#include "core/pool/SoundSpawner.h"

#include "engine/core/GameObject.h"

void SoundSpawner::Reset() {
  engine::GameObject* controller = engine::GameObject::Find("SoundController");
  if (controller && controller->childCount() > 0) PoolHolder = controller->GetChild(0);
}
