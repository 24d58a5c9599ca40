/*
 * Drives components and hooks through frames. Step sets the clock, then runs input, starts, fixed
 * steps, updates, routines and rendering in a fixed order, and destroys queued objects near the
 * end. Unregister only blanks a slot in components_, so loops by index stay valid while game code
 * runs, and CompactRegistry closes the gaps afterwards. Starts, activations and destructions wait
 * in queues of Refs, which are looked up again when their turn comes.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

const char* HookName(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input:
      return "An Input hook";
    case FramePhase::AfterFixedStep:
      return "An AfterFixedStep hook";
    case FramePhase::AfterUpdate:
      return "An AfterUpdate hook";
    case FramePhase::Tweens:
      return "A Tweens hook";
    case FramePhase::Render:
      return "A Render hook";
  }
  return "A frame hook";
}

}  // namespace

Engine::Engine() : previous_(currentEngine) {
  currentEngine = this;
  scenes_ = std::make_unique<SceneManager>(*this);
}

// Scenes unload first, while this engine is still current and its routines and services still work
// for the components being destroyed. Services then go from the back of serviceOrder_, each
// leaving both containers before it is reset. Engines nest through previous_, so they must be
// destroyed in the reverse order of their making.
Engine::~Engine() {
  scenes_->UnloadAll();
  routines_.StopAll();
  hooks_.clear();
  while (!serviceOrder_.empty()) {
    auto service = std::move(serviceOrder_.back());
    serviceOrder_.pop_back();
    for (auto it = services_.begin(); it != services_.end(); ++it) {
      if (it->second == service) {
        services_.erase(it);
        break;
      }
    }
    service.reset();
  }
  scenes_.reset();
  currentEngine = previous_;
}

// Needs a living engine; code that may run without one uses TryCurrent and checks for null.
Engine& Engine::Current() { return *currentEngine; }
Engine* Engine::TryCurrent() { return currentEngine; }

int Engine::AddHook(FramePhase phase, Hook hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Engine::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const HookEntry& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
  size_t count = hooks_.size();
  for (size_t i = 0; i < count && i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase) continue;
    // Copied because the hook may add or remove hooks, which can move or erase the entry it was
    // called from.
    Hook hook = hooks_[i].hook;
    Guarded({HookName(phase)}, hook);
  }
}

void Engine::Step(float realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  ++time_.frameCount;
  time_.unscaledDeltaTime = realSeconds;
  time_.unscaledTime += realSeconds;
  // With a maximum of 0.1 and a scale of 0.5, a frame of 0.25 s moves game time by 0.05 s but
  // unscaled time by the full 0.25.
  time_.deltaTime = std::min(realSeconds, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;

  dispatcher_.Drain();
  scenes_->Advance();
  RunHooks(FramePhase::Input);
  // Starts run before the fixed steps and again after them, so a component that a FixedUpdate
  // creates can still get its Start before this frame's Update.
  RunPendingStarts();
  RunFixedSteps();
  RunPendingStarts();
  CallUpdates([](Component* c) { Guarded({"Update", c->gameObject()}, [c] { c->Update(); }); });
  RunHooks(FramePhase::AfterUpdate);
  routines_.ResumeDue(time_.frameCount, time_.time, time_.unscaledTime);
  CallUpdates([](Component* c) { Guarded({"LateUpdate", c->gameObject()}, [c] { c->LateUpdate(); }); });
  RunHooks(FramePhase::Tweens);
  RunHooks(FramePhase::Render);
  routines_.ResumeEndOfFrame();
  DestroyQueued();
  input_.EndFrame();
}

void Engine::RunFor(float seconds, float frameSeconds) {
  // Rounds up, so 0.05 s in frames of 0.02 s takes 3 frames. The small subtraction keeps a
  // rounding error in the division from adding a frame.
  int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4));
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(frameSeconds);
}

bool Engine::RunUntil(const std::function<bool()>& condition, float maxSeconds, float frameSeconds) {
  double end = time_.unscaledTime + maxSeconds;
  // The condition is tested before the time limit, so success on the last frame counts, and a
  // condition that already holds steps no frame. The limit is in unscaled time and so passes even
  // when the time scale is 0.
  while (!condition()) {
    if (time_.unscaledTime >= end - 1e-9 || quitRequested_) return false;
    Step(frameSeconds);
  }
  return true;
}

void Engine::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> batch;
    // Swapped out because a Start may queue more starts; the outer loop runs those in the same
    // call.
    batch.swap(pendingStart_);
    for (auto& ref : batch) {
      if (Component* c = ref.Get()) c->EngineStart();
    }
  }
}

void Engine::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  // With steps of 0.02 s, a frame of 0.05 s runs two and carries 0.01 over to the next frame. The
  // slack lets a step run when rounding leaves the sum just short. fixedDeltaTime must be above 0
  // for the loop to end.
  while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.inFixedStep = true;
    CallUpdates([](Component* c) { Guarded({"FixedUpdate", c->gameObject()}, [c] { c->FixedUpdate(); }); });
    RunHooks(FramePhase::AfterFixedStep);
    time_.inFixedStep = false;
    time_.fixedTime += time_.fixedDeltaTime;
  }
}

void Engine::CallUpdates(void (*call)(Component*)) {
  // The count is taken once, so components registered during the pass wait for the next one. Each
  // slot is read at its turn, as an earlier call may have blanked it.
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->EngineStarted() && c->isActiveAndEnabled()) call(c);
  }
}

void Engine::SetApplicationPaused(bool paused) {
  ForEachComponent([paused](Component* c) {
    if (!c->isActiveAndEnabled()) return;
    Guarded({"OnApplicationPause", c->gameObject()}, [c, paused] { c->OnApplicationPause(paused); });
  });
}

void Engine::Quit() {
  ForEachComponent([](Component* c) {
    if (c->isActiveAndEnabled()) Guarded({"OnApplicationQuit", c->gameObject()}, [c] { c->OnApplicationQuit(); });
  });
  quitRequested_ = true;
}

void Engine::Register(Component* component) { components_.push_back(component); }

void Engine::Unregister(Component* component) {
  for (size_t i = components_.size(); i-- > 0;) {
    if (components_[i] == component) {
      components_[i] = nullptr;
      registryDirty_ = true;
      return;
    }
  }
}

void Engine::QueueStart(Component* component) { pendingStart_.push_back(Ref<Component>(component)); }

void Engine::QueueDestroy(GameObject* object, float delay) {
  // Only an immediate destruction marks the object now; a delayed one leaves it unmarked. The
  // delay runs in game time, and a negative one counts as 0.
  if (delay <= 0) object->EngineMarkDestroyPending();
  destroyQueue_.push_back({Ref<GameObject>(object), time_.time + std::max(0.0f, delay)});
}

void Engine::QueueDestroy(Component* component) { componentDestroyQueue_.push_back(Ref<Component>(component)); }

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
  // Only the outermost EndBuild activates, so objects built in nested steps are complete before
  // any Awake among them runs.
  if (--buildDepth_ > 0) return;
  while (!activationQueue_.empty()) {
    std::vector<Ref<GameObject>> batch;
    batch.swap(activationQueue_);
    for (auto& ref : batch) {
      GameObject* object = ref.Get();
      if (!object || !object->activeInHierarchy()) continue;
      // The size is read on each pass because an Awake may add components to this object.
      for (size_t i = 0; i < object->components().size(); ++i) {
        object->components()[i]->EngineActivate();
      }
    }
  }
}

void Engine::QueueActivation(GameObject* object) { activationQueue_.push_back(Ref<GameObject>(object)); }

void Engine::DestroyQueued() {
  std::vector<Ref<Component>> components;
  components.swap(componentDestroyQueue_);
  for (auto& ref : components) {
    if (Component* c = ref.Get()) c->gameObject()->EngineRemoveComponent(c);
  }
  std::vector<DelayedDestroy> later;
  std::vector<DelayedDestroy> queue;
  queue.swap(destroyQueue_);
  for (auto& entry : queue) {
    GameObject* object = entry.object.Get();
    if (!object) continue;
    if (entry.at > time_.time + 1e-9) {
      later.push_back(std::move(entry));
      continue;
    }
    object->EngineDestroyNow();
  }
  // Destroying an object may queue more destructions; these join the delayed ones and are looked
  // at in the next call.
  for (auto& entry : destroyQueue_) later.push_back(std::move(entry));
  destroyQueue_.swap(later);
  CompactRegistry();
}

void Engine::CompactRegistry() {
  if (!registryDirty_) return;
  std::erase(components_, nullptr);
  registryDirty_ = false;
}

}  // namespace engine
