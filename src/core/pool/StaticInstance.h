#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Orvane {

// A scene component that publishes itself as the one Instance of T when it is created.
template <class T>
class StaticInstance : public engine::ComponentOf<T> {
 public:
  static T* Instance() { return instance_.Get(); }
  static void SetInstance(T* instance) { instance_ = engine::Ref<T>(instance); }

  void Awake() override { SetInstance(Self()); }

  void OnApplicationQuit() override {
    if (T* current = Instance()) current->StopAllRoutines();
    SetInstance(nullptr);
    engine::GameObject::Destroy(this->gameObject());
  }

  void OnDestroy() override {
    if (Instance() != Self()) return;
    this->StopAllRoutines();
    SetInstance(nullptr);
  }

 protected:
  T* Self() { return static_cast<T*>(this); }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Orvane
