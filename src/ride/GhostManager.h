#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "ride/GhostData.h"

// Records the path of a target (position and rotation over time) and replays a recorded path on a
// ghost object. Recorded tracks are saved per level in the data folder ("Level<n>.txt"); a level
// without one may have a track among the game's resources ("Ghost/Level<n>.txt").
class GhostManager : public engine::ComponentOf<GhostManager> {
 public:
  std::vector<GhostShot> framesList;
  float recordTime = 0;
  engine::Ref<engine::GameObject> target;
  bool recording = false;
  bool gamePlaying = false;
  std::vector<GhostShot> lastReplayList;
  float replayTimescale = 1;
  size_t replayIndex = 0;
  bool ghostPlaying = false;
  float replayTime = 0;
  engine::Ref<engine::GameObject> theGhost;

  void Update() override;
  void Refs(engine::RefVisitor& visit) override {
    visit(target);
    visit(theGhost);
  }

  void StartRecord(engine::GameObject* recorded);
  void StopRecord();
  void SaveGhostToFile() const;
  // Loads the level's track and plays it on the ghost from its first shot.
  void StartReplay();
  void ClearGhost();
  void PlayRecorded() {}

  // The track file of a level in the data folder, and the resource used when there is none.
  static std::filesystem::path GhostFile(int level);
  static std::filesystem::path GhostResource(int level);
  // The track from the file, else from the resource; none without either, or when the one read
  // is not a track (logged).
  static std::optional<GhostData> ReadTrack(const std::filesystem::path& file, const std::filesystem::path& resource);

 private:
  void RecordFrame(float dt);
  void MoveGhost(float dt);
  void ShowGhost(bool visible);
};
