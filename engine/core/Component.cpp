#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

Routine DelayedCall(std::function<void()> action, float delay) {
  co_await WaitForSeconds{delay};
  action();
}

}  // namespace

Component::~Component() {
  if (Engine* engine = Engine::TryCurrent()) {
    engine->routines().StopAllOwnedBy(this);
    engine->Unregister(this);
  }
}

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && awoken_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  if (enabled) {
    EngineActivate();
  } else {
    EngineDeactivate();
  }
}

void Component::EngineActivate() {
  if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
    if (destroyed_ || !gameObject_->activeInHierarchy()) return;
  }
  if (enabled_ && !enableCalled_) {
    enableCalled_ = true;
    OnEnable();
  }
  if (enabled_ && !started_ && !startQueued_) {
    startQueued_ = true;
    Engine::Current().QueueStart(this);
  }
}

void Component::EngineDeactivate() {
  if (!enableCalled_) return;
  enableCalled_ = false;
  OnDisable();
}

void Component::EngineStart() {
  startQueued_ = false;
  if (started_ || !isActiveAndEnabled()) return;
  started_ = true;
  Start();
}

void Component::EngineDestroy() {
  if (destroyed_) return;
  EngineDeactivate();
  destroyed_ = true;
  if (Engine* engine = Engine::TryCurrent()) engine->routines().StopAllOwnedBy(this);
  if (awoken_) OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return {};
  return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { Engine::Current().routines().StopAllOwnedBy(this); }

void Component::Invoke(std::function<void()> action, float delay) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
  Engine::Current().routines().Start(DelayedCall(std::move(action), delay), this, true);
}

void Component::CancelInvoke() { Engine::Current().routines().StopAllOwnedBy(this, true); }

}  // namespace engine
