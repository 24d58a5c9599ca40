#pragma once
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
class SceneManager;

// Points in the frame where systems outside the core (physics, tweens, UI, the renderer) run.
enum class FramePhase { Input, AfterFixedStep, AfterUpdate, Tweens, Render };

// The engine: owns the scenes, the clock, the routines and the services, and runs the frame.
//
// One frame, in this order:
//   dispatcher drain and scene operations, Input hooks,
//   Start of newly active components,
//   fixed steps (each: FixedUpdate of every component, then AfterFixedStep hooks: trigger contacts),
//   Update, AfterUpdate hooks, routine resumption, LateUpdate, Tweens hooks, Render hooks,
//   end-of-frame routines, destruction of objects destroyed during the frame, input edges cleared.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  TimeState& time() { return time_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return routines_; }
  Input& input() { return input_; }
  MainThreadDispatcher& dispatcher() { return dispatcher_; }

  // A service of the engine, made on first use as T(Engine&) and destroyed with the engine,
  // after the scenes, in reverse order of making.
  template <class T>
  T& Get() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it != services_.end()) return *static_cast<T*>(it->second.get());
    auto owned = std::shared_ptr<void>(new T(*this), [](void* p) { delete static_cast<T*>(p); });
    T* raw = static_cast<T*>(owned.get());
    services_[key] = owned;
    serviceOrder_.push_back(owned);
    return *raw;
  }

  using Hook = std::function<void()>;
  int AddHook(FramePhase phase, Hook hook);
  void RemoveHook(int id);

  // Runs one frame that took realSeconds of real time.
  void Step(float realSeconds);
  // Runs frames of frameSeconds real time until seconds of real time have passed.
  void RunFor(float seconds, float frameSeconds = 1.0f / 60.0f);
  // Runs frames until the condition holds or maxSeconds of real time have passed; true if it held.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds, float frameSeconds = 1.0f / 60.0f);

  void SetApplicationPaused(bool paused);
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

  // Component registry and object life, used by GameObject and Component.
  void Register(Component* component);
  void Unregister(Component* component);
  void QueueStart(Component* component);
  void QueueDestroy(GameObject* object, float delay);
  void QueueDestroy(Component* component);
  // While building (a scene builder, a clone), activation of new objects waits for the end.
  void BeginBuild();
  void EndBuild();
  bool Building() const { return buildDepth_ > 0; }
  void QueueActivation(GameObject* object);

  template <class F>
  void ForEachComponent(F&& f) {
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
      if (Component* c = components_[i]) f(c);
    }
  }

 private:
  void RunHooks(FramePhase phase);
  void RunPendingStarts();
  void RunFixedSteps();
  void CallUpdates(void (*call)(Component*));
  void DestroyQueued();
  void CompactRegistry();

  TimeState time_;
  Input input_;
  MainThreadDispatcher dispatcher_;
  RoutineScheduler routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;
  struct HookEntry {
    int id;
    FramePhase phase;
    Hook hook;
  };
  std::vector<HookEntry> hooks_;
  int nextHookId_ = 1;
  std::vector<Component*> components_;
  bool registryDirty_ = false;
  std::vector<Ref<Component>> pendingStart_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<DelayedDestroy> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<Ref<GameObject>> activationQueue_;
  int buildDepth_ = 0;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
};

// Defers activation of objects made while it lives to its end (so their fields can be set first,
// as an editor would).
class BuildScope {
 public:
  BuildScope() { Engine::Current().BeginBuild(); }
  ~BuildScope() { Engine::Current().EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
