#pragma once
#include <string_view>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Orvane {

// Logs once that the manager of the given type is missing while `what` was being done.
void LogMissingInstance(const std::type_info& type, std::string_view what);

// A scene component that publishes itself as the one Instance of T when it is created: the newest
// one made wins. Base is the component class T builds on; its creation, quit and destruction steps
// run before this class's own.
template <class T, class Base = engine::Component>
class StaticInstance : public engine::ComponentOf<T, Base> {
 public:
  static T* Instance() { return instance_.Get(); }

  // The instance, for a caller that cannot do its work without it. While none exists the first
  // such call logs an error naming `what`; later calls stay quiet until an instance has come and gone.
  static T* Required(std::string_view what) {
    T* current = Instance();
    if (!current && !missingLogged_) {
      missingLogged_ = true;
      LogMissingInstance(typeid(T), what);
    }
    return current;
  }

  void Awake() override {
    Base::Awake();
    SetInstance(Self());
  }

  void OnApplicationQuit() override {
    Base::OnApplicationQuit();
    if (T* current = Instance()) current->StopAllRoutines();
    SetInstance(nullptr);
    engine::GameObject::Destroy(this->gameObject());
  }

  void OnDestroy() override {
    Base::OnDestroy();
    if (Instance() != Self()) return;
    this->StopAllRoutines();
    SetInstance(nullptr);
  }

 protected:
  static void SetInstance(T* instance) {
    instance_ = engine::Ref<T>(instance);
    if (instance) missingLogged_ = false;
  }
  T* Self() { return static_cast<T*>(this); }
  // False on a duplicate that did not take the Instance; derived Awake steps can stop on it.
  bool IsInstance() { return Instance() == Self(); }

 private:
  static inline engine::Ref<T> instance_;
  static inline bool missingLogged_ = false;
};

}  // namespace Orvane
