/*
 * Records a target's path frame by frame, writes it to a file per level and replays a stored path
 * on a ghost. While gamePlaying is on, Update runs both jobs: RecordFrame appends to framesList
 * and MoveGhost walks lastReplayList, so a ride can be recorded while an older one plays.
 * StartRecord empties framesList, so a ride has to be saved before the next recording starts.
 */
#include "ride/GhostManager.h"

#include <fstream>
#include <sstream>

#include "core/data/Assets.h"
#include "core/data/DataManager.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace {

// Level 1 stands in when there is no DataManager.
int CurrentLevel() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  return data ? data->playerModel().currentLevel : 1;
}

std::string LevelFileName(int level) { return "Level" + std::to_string(level) + ".txt"; }

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::filesystem::path GhostManager::GhostFile(int level) {
  return engine::Device::Current().DataFolder() / LevelFileName(level);
}

std::filesystem::path GhostManager::GhostResource(int level) {
  return Orvane::Assets::Folder() / "Ghost" / LevelFileName(level);
}

void GhostManager::StartRecord(engine::GameObject* recorded) {
  target = engine::Ref<engine::GameObject>(recorded);
  framesList.clear();
  // Marks start from the engine's clock, not from 0; MoveGhost allows for this by counting from
  // the first shot's mark.
  recordTime = engine::Time::time() * 1000;
  recording = true;
  gamePlaying = true;
}

void GhostManager::StopRecord() {
  recording = false;
  // This also halts a running replay, since Update returns early without it.
  gamePlaying = false;
}

void GhostManager::SaveGhostToFile() const {
  std::filesystem::path path = GhostFile(CurrentLevel());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << GhostData{framesList}.ToJson();
  // A failed open leaves the stream in a failed state, so this test covers that too.
  if (!out) engine::Log::Error("[GhostManager] Could not write " + path.string());
}

std::optional<GhostData> GhostManager::ReadTrack(const std::filesystem::path& file,
                                                 const std::filesystem::path& resource) {
  // An existing file wins even if its text turns out not to be a track; the resource is not tried
  // then.
  const std::filesystem::path& source = std::filesystem::exists(file) ? file : resource;
  std::optional<std::string> text = ReadText(source);
  if (!text) return std::nullopt;
  std::optional<GhostData> track = GhostData::FromJson(*text);
  if (!track) engine::Log::Warning("[GhostManager] " + source.string() + " is not a ghost track; no ghost.");
  return track;
}

void GhostManager::StartReplay() {
  int level = CurrentLevel();
  std::optional<GhostData> track = ReadTrack(GhostFile(level), GhostResource(level));
  lastReplayList = track ? track->ghostShots : std::vector<GhostShot>{};
  replayIndex = 0;
  replayTime = 0;
  ghostPlaying = !lastReplayList.empty();
  // Raised but not cleared here, so a missing track does not stop a recording under way.
  if (ghostPlaying) gamePlaying = true;
  ShowGhost(ghostPlaying);
}

void GhostManager::ClearGhost() {
  if (engine::GameObject* ghost = theGhost.Get()) engine::GameObject::Destroy(ghost);
  theGhost.Reset();
}

void GhostManager::Update() {
  if (!gamePlaying) return;
  float dt = engine::Time::deltaTime();
  RecordFrame(dt);
  MoveGhost(dt);
}

void GhostManager::RecordFrame(float dt) {
  if (!recording) return;
  recordTime += dt * 1000;
  // Without a target the manager's own transform is recorded.
  const engine::Transform& source = target ? target->transform() : transform();
  framesList.push_back({recordTime, source.position(), source.rotation()});
}

// The ghost follows the shots' time marks from the first shot on, whatever the frame rate.
void GhostManager::MoveGhost(float dt) {
  if (!ghostPlaying || lastReplayList.empty()) return;
  replayTime += dt * 1000 * replayTimescale;
  // With a first mark of 5000 and 250 ms replayed, now is 5250; between shots marked 5200 and
  // 5300, f becomes 0.5. One long frame may pass several shots, and the index only moves forward.
  float now = lastReplayList.front().timeMark + replayTime;
  while (replayIndex + 1 < lastReplayList.size() && lastReplayList[replayIndex + 1].timeMark <= now) ++replayIndex;
  // No shot is left to move toward, so the ghost hides. A track of a single shot ends here on its
  // first step.
  if (replayIndex + 1 >= lastReplayList.size()) {
    ghostPlaying = false;
    ShowGhost(false);
    return;
  }
  const GhostShot& from = lastReplayList[replayIndex];
  const GhostShot& to = lastReplayList[replayIndex + 1];
  float span = to.timeMark - from.timeMark;
  // The test keeps a zero span from being divided by.
  float f = span > 0 ? engine::Mathf::Clamp01((now - from.timeMark) / span) : 1.0f;
  if (engine::GameObject* ghost = theGhost.Get()) {
    ghost->transform().SetPosition(engine::Vec3::Lerp(from.posMark, to.posMark, f));
    ghost->transform().SetRotation(engine::Quat::Slerp(from.rotMark, to.rotMark, f));
  }
}

void GhostManager::ShowGhost(bool visible) {
  if (engine::GameObject* ghost = theGhost.Get()) ghost->SetActive(visible);
}
