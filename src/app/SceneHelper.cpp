/*
 * Swaps and unloads scenes as coroutines spread over many frames, working on the running engine's
 * scene manager. A load first removes the scene at index 1 if there is one, then loads the new
 * scene, waits for it and makes it active; an unload falls back to scene 0. The plain calls just
 * start these routines on the singleton and return at once, so a load's outcome arrives through
 * its callback. Separately, the scene manager's own events drive the static isLoaded flag.
 */
#include "app/SceneHelper.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Orvane {

namespace {

constexpr float kSettlePause = 0.25f;
constexpr float kActivationTimeout = 5.0f;
constexpr float kProgressBeforeActivation = 0.9f;

engine::SceneManager& Scenes() { return engine::Engine::Current().scenes(); }

// The operation is held by value, so it stays alive while the routine is suspended between frames.
engine::Routine WaitForOperation(std::shared_ptr<engine::AsyncOperation> operation) {
  while (operation->progress < kProgressBeforeActivation) co_await engine::NextFrame{};
  while (!operation->isDone) co_await engine::NextFrame{};
}

void Report(const SceneHelper::Callback& callback, bool success) {
  if (callback) callback(success);
}

}  // namespace

engine::Routine SceneHelper::DOLoadScene(std::string sceneName, Callback callback) {
  co_await engine::WaitForSeconds{kSettlePause};

  // With the main scene and a garage loaded the count is 2, so index 1 is cleared before the new
  // scene comes in.
  if (Scenes().sceneCount() >= 2) {
    auto unload = Scenes().UnloadSceneAsync(1);
    if (!unload) {
      Report(callback, false);
      co_return;
    }
    co_await WaitForOperation(unload);
    co_await engine::WaitForSeconds{kSettlePause};
  }

  auto load = Scenes().LoadSceneAsync(sceneName);
  if (!load) {
    Report(callback, false);
    co_return;
  }
  load->allowSceneActivation = true;
  co_await WaitForOperation(load);
  if (load->failed) {
    Report(callback, false);
    co_return;
  }
  co_await engine::WaitForSeconds{kSettlePause};

  // The load finished without leaving a second scene: there is nothing to activate, and the
  // callback gets true.
  if (Scenes().sceneCount() < 2) {
    co_await engine::WaitForSeconds{kSettlePause};
    Report(callback, true);
    co_return;
  }

  // Looked up by name each frame: the scene may go away while we wait.
  std::string loadedName = Scenes().GetSceneAt(1)->name();
  co_await engine::EndOfFrame{};
  auto stillLoading = [&loadedName] {
    engine::Scene* scene = Scenes().GetSceneByName(loadedName);
    return scene && !scene->isLoaded();
  };
  float timeOut = 0;
  // Ends when the scene has loaded, has vanished, or five seconds of frame time have added up.
  while (stillLoading() && timeOut < kActivationTimeout) {
    timeOut += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }

  if (!Scenes().SetActiveScene(Scenes().GetSceneByName(loadedName))) {
    engine::Log::Error("[SceneHelper] Could not make " + loadedName + " the active scene.");
  }
  co_await engine::WaitForSeconds{kSettlePause};
  Report(callback, true);
}

void SceneHelper::LoadScene(const std::string& sceneName, Callback callback) {
  if (SceneHelper* helper = Instance()) helper->StartRoutine(DOLoadScene(sceneName, std::move(callback)));
}

engine::Routine SceneHelper::DOUnload(int index) {
  // An index past the last scene skips the unload, yet scene 0 is still made active.
  if (index < Scenes().sceneCount()) {
    auto unload = Scenes().UnloadSceneAsync(index);
    if (!unload) co_return;
    co_await WaitForOperation(unload);
    co_await engine::WaitForSeconds{kSettlePause};
  }
  Scenes().SetActiveScene(Scenes().GetSceneAt(0));
  co_await engine::WaitForSeconds{kSettlePause};
}

void SceneHelper::Unload(int index) {
  if (SceneHelper* helper = Instance()) helper->StartRoutine(DOUnload(index));
}

void SceneHelper::Awake() {
  PersistentSingleton::Awake();
  // A duplicate does not subscribe, so its ids stay 0 and OnDestroy skips both removals.
  if (!IsInstance()) return;
  loadedSubscription_ = Scenes().sceneLoaded.Subscribe([this](engine::Scene& scene) { OnSceneLoaded(scene); });
  unloadedSubscription_ = Scenes().sceneUnloaded.Subscribe([this](engine::Scene& scene) { OnSceneUnloaded(scene); });
}

void SceneHelper::OnDestroy() {
  // The handlers capture this, so they have to go before the object does.
  if (loadedSubscription_) Scenes().sceneLoaded.Unsubscribe(loadedSubscription_);
  if (unloadedSubscription_) Scenes().sceneUnloaded.Unsubscribe(unloadedSubscription_);
  PersistentSingleton::OnDestroy();
}

void SceneHelper::OnSceneLoaded(engine::Scene& scene) {
  engine::Log::Info("OnSceneLoaded: " + scene.name());
  isLoaded = false;
  StartRoutine(MarkLoadedNextFrame());
}

void SceneHelper::OnSceneUnloaded(engine::Scene& scene) {
  engine::Log::Info("OnSceneUnloaded: " + scene.name());
  isLoaded = false;
}

engine::Routine SceneHelper::MarkLoadedNextFrame() {
  co_await engine::NextFrame{};
  isLoaded = true;
}

}  // namespace Orvane
