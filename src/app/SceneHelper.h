#pragma once
#include <functional>
#include <string>

#include "core/pool/PersistentSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class Scene;
}

namespace Orvane {

// Keeps the main scene as scene 0 and swaps the one scene at index 1 (the garage or a race).
class SceneHelper : public PersistentSingleton<SceneHelper> {
 public:
  using Callback = std::function<void(bool)>;

  // False from any scene load or unload until one frame after a load.
  static inline bool isLoaded = false;

  // Swaps the scene at index 1 for sceneName and reports whether the scene system took both steps.
  static engine::Routine DOLoadScene(std::string sceneName, Callback callback);
  static void LoadScene(const std::string& sceneName, Callback callback);
  // Unloads the scene at index and makes scene 0 active.
  static engine::Routine DOUnload(int index);
  static void Unload(int index);

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(engine::Scene& scene);
  void OnSceneUnloaded(engine::Scene& scene);
  engine::Routine MarkLoadedNextFrame();

  engine::Event<engine::Scene&>::Id loadedSubscription_ = 0;
  engine::Event<engine::Scene&>::Id unloadedSubscription_ = 0;
};

}  // namespace Orvane
