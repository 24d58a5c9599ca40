#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;
class GameObject;

// An asynchronous scene load or unload, advanced by the engine a step each frame.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  bool failed = false;  // done without a scene: its builder threw
};

// Named scene builders and the loaded scenes. Scene 0 is the first one loaded; additive loads
// follow it. Objects marked to survive loads move to a scene of their own that is not counted.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const;

  // Replaces every loaded scene with this one, built at once; it becomes the active scene.
  // Null when no such scene is registered or its builder threw (what it had made is destroyed).
  Scene* LoadScene(const std::string& name);
  // Starts an additive load: the progress reaches 0.9, then (when activation is allowed) the
  // scene is built and the operation is done. Null when no such scene is registered.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Starts unloading a loaded scene. Null when the scene is not loaded.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(int index);

  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* GetSceneAt(int index) const;
  Scene* GetSceneByName(const std::string& name) const;
  Scene* GetActiveScene() const { return active_; }
  // False when the scene is not loaded.
  bool SetActiveScene(Scene* scene);

  void DontDestroyOnLoad(GameObject* object);
  Scene& PersistentScene() { return *persistent_; }
  // Every scene holding objects: the loaded ones and the persistent one.
  std::vector<Scene*> AllScenes() const;

  Event<Scene&> sceneLoaded{"sceneLoaded"};
  Event<Scene&> sceneUnloaded{"sceneUnloaded"};

  // The scene a builder is filling: objects made without a parent go there.
  Scene* BuildTarget() const { return buildTarget_; }

  // Advances the pending operations; called by the engine once a frame.
  void Advance();
  // Destroys every scene (engine shutdown).
  void UnloadAll();

 private:
  struct Pending {
    std::shared_ptr<AsyncOperation> op;
    std::string name;  // load
    Scene* unload = nullptr;
    int frames = 0;
  };
  Scene* Build(const std::string& name);
  void Discard(Scene* scene);
  void Unload(Scene* scene);

  Engine& engine_;
  std::map<std::string, Builder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* buildTarget_ = nullptr;
  std::vector<Pending> pending_;
};

}  // namespace engine
