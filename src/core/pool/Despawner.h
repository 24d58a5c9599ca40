#pragma once
#include "core/pool/Spawner.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Orvane {

// Sits on a pooled object and returns its T (parent) to the pool it came from (spawner).
// Concrete ones derive through engine::ComponentOf<Returner, Despawner<T>>.
template <class T>
class Despawner : public engine::Component {
 public:
  engine::Ref<T> parent;
  engine::Ref<Spawner<T>> spawner;

  virtual void Despawn() {
    if (spawner && parent) spawner->Despawn(parent.Get());
  }

  // Waits time seconds of game time, then returns the object.
  engine::Routine Despawn(float time) {
    co_await engine::WaitForSeconds{time};
    Despawn();
  }

  void Refs(engine::RefVisitor& visit) override {
    visit(parent);
    visit(spawner);
  }
};

}  // namespace Orvane
