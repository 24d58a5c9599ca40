/*
 * Carries a component through its life with a few flags that make each step happen at most once or
 * in pairs. EngineActivate wakes and enables it and queues its start, EngineStart runs when the
 * engine works off that queue, and EngineDestroy ends it. Game code runs inside Guarded, and a
 * flag is set before the call it stands for, so calls that re-enter these methods do not repeat a
 * step.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace engine {
namespace {

// Given to Guarded only for Awake and Start, the two calls whose failure disables the component.
constexpr std::string_view kDisabled = "the component is disabled";

Routine DelayedCall(std::function<void()> action, float delay) {
  co_await WaitForSeconds{delay};
  action();
}

}  // namespace

// An engine may no longer exist here, hence TryCurrent. OnDestroy is not called from here;
// EngineDestroy does that while the derived object is still whole.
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
  // The flag alone is kept for a component that is inactive or not yet awake; EngineActivate reads
  // it later.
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
    if (!Guarded({"Awake", gameObject_, kDisabled}, [this] { Awake(); })) DisableAfterFailure();
    // Awake may have destroyed the component or deactivated its object, so both are checked again.
    if (destroyed_ || !gameObject_->activeInHierarchy()) return;
  }
  if (enabled_ && !enableCalled_) {
    enableCalled_ = true;
    Guarded({"OnEnable", gameObject_}, [this] { OnEnable(); });
  }
  if (enabled_ && !started_ && !startQueued_) {
    startQueued_ = true;
    Engine::Current().QueueStart(this);
  }
}

void Component::EngineDeactivate() {
  if (!enableCalled_) return;
  enableCalled_ = false;
  Guarded({"OnDisable", gameObject_}, [this] { OnDisable(); });
}

void Component::EngineStart() {
  // Cleared even if the start is refused below, so that a component disabled while it waited is
  // queued again when next activated.
  startQueued_ = false;
  if (started_ || !isActiveAndEnabled()) return;
  started_ = true;
  if (!Guarded({"Start", gameObject_, kDisabled}, [this] { Start(); })) DisableAfterFailure();
}

// Half set up: it gets no frame calls and its routines stop, until game code enables it again.
void Component::DisableAfterFailure() {
  // Needed on its own, as SetEnabled(false) leaves routines running.
  Engine::Current().routines().StopAllOwnedBy(this);
  SetEnabled(false);
}

void Component::EngineDestroy() {
  if (destroyed_) return;
  // Comes before destroyed_ is set, so OnDisable precedes OnDestroy; routines that OnDisable
  // starts are stopped below, and OnDestroy can start none.
  EngineDeactivate();
  destroyed_ = true;
  if (Engine* engine = Engine::TryCurrent()) engine->routines().StopAllOwnedBy(this);
  if (awoken_) Guarded({"OnDestroy", gameObject_}, [this] { OnDestroy(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return {};
  return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { Engine::Current().routines().StopAllOwnedBy(this); }

void Component::Invoke(std::function<void()> action, float delay) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
  // The last argument matches the one CancelInvoke passes, which is how delayed calls are stopped
  // as a group.
  Engine::Current().routines().Start(DelayedCall(std::move(action), delay), this, true);
}

void Component::CancelInvoke() { Engine::Current().routines().StopAllOwnedBy(this, true); }

}  // namespace engine
