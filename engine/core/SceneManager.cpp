/*
 * Keeps the loaded scenes, builds them by calling registered builders and tracks which one is
 * active. LoadScene replaces everything at once, while the async calls only queue an entry that
 * Advance moves on by one step per call and finally hands to Build or Unload. A separate
 * persistent scene holds objects that must outlive scene changes; it is not in scenes_, so loading
 * never touches it, and only UnloadAll empties it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kLoadFrames = 4;    // 0.3, 0.6, 0.9, then built
constexpr int kUnloadFrames = 3;  // 0.5, 0.9, then gone
}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  persistent_->EngineSetLoaded(true);
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }

Scene* SceneManager::LoadScene(const std::string& name) {
  // Checked before anything is unloaded, so an unknown name leaves the current scenes in place. A
  // builder that throws comes too late for that: the old scenes are gone by then.
  if (!IsRegistered(name)) {
    Log::Error("[SceneManager] No scene named " + name);
    return nullptr;
  }
  while (!scenes_.empty()) Unload(scenes_.back().get());
  return Build(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("[SceneManager] No scene named " + name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // Nothing is unloaded for this entry, so the new scene is added beside those already loaded.
  pending_.push_back({op, name, nullptr, 0});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  bool loaded = std::any_of(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
  bool alreadyUnloading =
      std::any_of(pending_.begin(), pending_.end(), [scene](const Pending& p) { return p.unload == scene; });
  // Refuses a scene that is not in the list, one already queued for unloading, and the last one
  // left.
  if (!loaded || alreadyUnloading || scenes_.size() < 2) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({op, "", scene, 0});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int index) { return UnloadSceneAsync(GetSceneAt(index)); }

Scene* SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
  return scenes_[index].get();
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (const auto& scene : scenes_) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  bool loaded = std::any_of(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
  // A scene is in the list while its builder runs but not yet marked loaded, so it cannot become
  // active from there.
  if (!loaded || !scene->isLoaded()) return false;
  active_ = scene;
  return true;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object || object->scene() == persistent_.get() || object->detached()) return;
  while (object->parent()) object = object->parent();
  // The loop above has climbed to the root, so passing a child moves its whole tree. The plain
  // pointer stays usable, as ownership passes straight on to the persistent scene.
  std::unique_ptr<GameObject> owned = object->EngineDetachFromParent();
  if (!owned) return;
  persistent_->EngineAdoptRoot(std::move(owned));
  object->EngineSetScene(persistent_.get());
}

std::vector<Scene*> SceneManager::AllScenes() const {
  std::vector<Scene*> out;
  for (const auto& scene : scenes_) out.push_back(scene.get());
  out.push_back(persistent_.get());
  return out;
}

Scene* SceneManager::Build(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name));
  Scene* scene = scenes_.back().get();
  {
    // The scope covers the builder and, on failure, Discard; it closes before sceneLoaded is
    // raised.
    BuildScope scope;
    // Saved and restored so that a builder which builds another scene gets its own target back.
    Scene* previousTarget = buildTarget_;
    buildTarget_ = scene;
    std::string what = "The builder of scene " + name;
    bool built = Guarded({what, nullptr, "the scene is not loaded"}, [&] { builders_[name](*scene); });
    buildTarget_ = previousTarget;
    if (!built) {
      Discard(scene);
      return nullptr;
    }
    scene->EngineSetLoaded(true);
    // A scene added beside others does not take over as the active one.
    if (!active_) active_ = scene;
  }
  sceneLoaded.Raise(*scene);
  return scene;
}

// Destroys a half-built scene inside its build, so that none of its objects ever wakes.
void SceneManager::Discard(Scene* scene) {
  scene->EngineDestroyAll();
  std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
}

void SceneManager::Unload(Scene* scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  scene->EngineDestroyAll();
  scene->EngineSetLoaded(false);
  // Keeps the scene object alive until the sceneUnloaded handlers have returned, though it has
  // already left the list.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  // The oldest remaining scene takes over when the active one goes.
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
  sceneUnloaded.Raise(*owned);
}

void SceneManager::Advance() {
  // Operations started during this pass advance from the next frame.
  std::vector<Pending> current;
  // Emptying pending_ first lets builders and event handlers queue new operations without
  // disturbing this loop.
  current.swap(pending_);
  std::vector<Pending> stillPending;
  for (Pending& p : current) {
    ++p.frames;
    if (p.unload) {
      // Frames 1 and 2 report 0.5 and 0.9, the second capped from 1.0; frame 3 reports 1 and
      // unloads.
      p.op->progress = p.frames >= kUnloadFrames ? 1.0f : std::min(0.9f, 0.5f * p.frames);
      if (p.frames >= kUnloadFrames) {
        Unload(p.unload);
        p.op->isDone = true;
        continue;
      }
    } else {
      p.op->progress = std::min(0.9f, 0.3f * p.frames);
      // With allowSceneActivation false the operation stays at 0.9 and is tried again on each
      // pass.
      if (p.frames >= kLoadFrames && p.op->allowSceneActivation) {
        // A failed build also completes the operation, so code waiting on isDone does not hang;
        // failed tells the two apart.
        p.op->failed = Build(p.name) == nullptr;
        p.op->progress = 1.0f;
        p.op->isDone = true;
        continue;
      }
    }
    stillPending.push_back(std::move(p));
  }
  // Operations queued during the pass go behind the older ones, which keeps the order of requests.
  for (Pending& p : pending_) stillPending.push_back(std::move(p));
  pending_.swap(stillPending);
}

void SceneManager::UnloadAll() {
  // Dropped first, as unload entries hold plain pointers to scenes that are about to be destroyed.
  pending_.clear();
  while (!scenes_.empty()) Unload(scenes_.back().get());
  // The persistent scene loses its objects but stays in place for later use.
  persistent_->EngineDestroyAll();
}

}  // namespace engine
