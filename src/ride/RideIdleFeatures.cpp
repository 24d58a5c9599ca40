/*
 * Connects the optional ride features to the start and end of a ride. OnRideStart replays the last
 * ghost track beside the bike while recording a new one, and opens the pick-up spawning in endless
 * mode. OnRideEnd saves the recording and halts the spawning. Each part is skipped when its
 * manager is not in the scene.
 */
#include "ride/RideIdleFeatures.h"

#include "core/art/BikeArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "ride/BikeController.h"
#include "ride/GhostManager.h"
#include "ride/RideExtras.h"
#include "ride/endless/ELItemSpawnController.h"

namespace {

constexpr float kGhostAlpha = 0.35f;

GhostManager* SceneGhost() {
  auto managers = engine::GameObject::FindObjectsOfType<GhostManager>();
  return managers.empty() ? nullptr : managers.front();
}

// A see-through bike and rider, without the headlight and its pool.
engine::GameObject* BuildGhost() {
  engine::GameObject* ghost = engine::GameObject::Create("Ghost");
  BikeArt::Build(ghost)->FindChild("HeadLight")->SetActive(false);
  for (engine::MeshRenderer* mesh : ghost->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    // The materials are changed through a reference; a copy would leave the mesh opaque.
    for (engine::Material& material : mesh->materials) material.color.a = kGhostAlpha;
  }
  ghost->SetActive(false);
  return ghost;
}

void StartGhost(BikeController& bike) {
  GhostManager* ghost = SceneGhost();
  if (!ghost) return;
  ghost->ClearGhost();
  ghost->theGhost = engine::Ref<engine::GameObject>(BuildGhost());
  ghost->StartReplay();
  engine::Log::Info("[GhostManager] Replaying " + std::to_string(ghost->lastReplayList.size()) + " shots");
  // The recording follows bikeTransform when it is set, otherwise the bike's own object.
  engine::GameObject* moving = bike.bikeTransform ? bike.bikeTransform.Get() : bike.gameObject();
  ghost->StartRecord(moving);
}

void SaveGhost() {
  GhostManager* ghost = SceneGhost();
  // Without a running recording nothing is saved, so the stored track is not overwritten by a ride
  // that recorded none.
  if (!ghost || !ghost->recording) return;
  ghost->StopRecord();
  ghost->SaveGhostToFile();
  engine::Log::Info("[GhostManager] Saved " + std::to_string(ghost->framesList.size()) + " shots");
}

}  // namespace

void RideIdleFeatures::OnRideStart(BikeController& bike, MODE_TYPE mode) {
  const RideExtras& extras = RideExtras::Current();
  if (extras.ghost) StartGhost(bike);
  ELItemSpawnController* pickUps = ELItemSpawnController::Instance();
  if (extras.pickups && mode == MODE_TYPE::ENDLESS && pickUps) {
    // The spawner needs all three: the bike to place items ahead of, the play flag and the endless
    // flag. ActiveSpawn also clears pick-ups left on the road.
    pickUps->bike = engine::Ref<BikeController>(&bike);
    pickUps->SetPlayState(true);
    pickUps->ActiveSpawn(true);
  }
}

void RideIdleFeatures::OnRideEnd() {
  if (RideExtras::Current().ghost) SaveGhost();
  // This runs whatever the extras say. Only the play flag is cleared, so pick-ups already on the
  // road stay until the next ActiveSpawn.
  if (ELItemSpawnController* pickUps = ELItemSpawnController::Instance()) pickUps->SetPlayState(false);
}
