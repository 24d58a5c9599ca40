#pragma once
#include "core/pool/StaticInstance.h"

namespace Orvane {

// Keeps the first instance of T; a later duplicate destroys its own object and leaves Instance alone.
template <class T, class Base = engine::Component>
class Singleton : public StaticInstance<T, Base> {
 public:
  void Awake() override {
    T* current = StaticInstance<T, Base>::Instance();
    if (current && current != this->Self()) {
      engine::GameObject::Destroy(this->gameObject());
      return;
    }
    StaticInstance<T, Base>::Awake();
  }
};

}  // namespace Orvane
