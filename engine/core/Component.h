#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour attached to a game object. The engine calls, in this order over its life:
//   Awake (when its object is first active), OnEnable (each time it becomes active and enabled),
//   Start (once, before its first FixedUpdate or Update), then each frame FixedUpdate (per fixed
//   step), Update and LateUpdate; OnDisable (each time it stops being active and enabled),
//   OnDestroy (once, if it was awake). OnApplicationPause and OnApplicationQuit go to every
//   active component. A call that throws is logged; when Awake or Start throws, the component is
//   disabled and its routines stop.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool awake() const { return awoken_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Routines owned by this component; they stop when its object is deactivated or destroyed.
  // Starting one while the object is inactive does nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  // Calls action after delay seconds of game time (a cancellable delayed call).
  void Invoke(std::function<void()> action, float delay);
  void CancelInvoke();

  template <class T>
  T* GetComponent() const;

  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  // Names every reference the component holds, once: visit(field) for each Ref, vector of Refs
  // or reference holder. A clone's references that lead into its template then follow the clone.
  // A derived component that adds references calls its base's Refs first.
  virtual void Refs(RefVisitor& /*visit*/) {}

  // Lifecycle driving, used by the engine.
  void EngineActivate();
  void EngineDeactivate();
  void EngineStart();
  void EngineDestroy();
  bool startPending() const { return !started_ && startQueued_; }
  void EngineAttach(GameObject* owner) { gameObject_ = owner; }
  void EngineMarkStartQueued() { startQueued_ = true; }
  bool EngineStarted() const { return started_; }

 private:
  void DisableAfterFailure();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

// The base for concrete components: gives them cloning through their copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> CloneComponent() const override {
    if constexpr (std::is_copy_constructible_v<Derived>) {
      return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    } else {
      Log::Error("A component that cannot be copied was cloned; the copy goes without it.");
      return nullptr;
    }
  }
};

}  // namespace engine

// GameObject needs the complete Component; it also defines Component::GetComponent.
#include "engine/core/GameObject.h"
