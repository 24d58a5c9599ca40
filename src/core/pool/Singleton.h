#pragma once
#include "core/pool/StaticInstance.h"

namespace Orvane {

// Keeps the first instance of T; a later duplicate destroys its own object and leaves Instance alone.
template <class T>
class Singleton : public StaticInstance<T> {
 public:
  void Awake() override {
    T* current = StaticInstance<T>::Instance();
    if (current && current != this->Self()) {
      engine::GameObject::Destroy(this->gameObject());
      return;
    }
    StaticInstance<T>::Awake();
  }

 protected:
  // False on a duplicate that is destroying itself; derived Awake steps can stop on it.
  bool IsInstance() { return StaticInstance<T>::Instance() == this->Self(); }
};

}  // namespace Orvane
