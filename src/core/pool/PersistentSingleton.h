#pragma once
#include "core/pool/Singleton.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace Orvane {

// A singleton whose object survives scene loads.
template <class T, class Base = engine::Component>
class PersistentSingleton : public Singleton<T, Base> {
 public:
  void Awake() override {
    Singleton<T, Base>::Awake();
    engine::Engine::Current().scenes().DontDestroyOnLoad(this->gameObject());
  }
};

}  // namespace Orvane
