#pragma once
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Orvane {

// A pool of copies of a T template. Despawned objects wait inactive in inPoolObject and are
// reused first in, first out. Concrete pools derive through engine::ComponentOf<Pool, Spawner<T>>.
template <class T>
class Spawner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PoolHolder;
  std::vector<engine::Ref<T>> inPoolObject;

  // A plain copy of obj: no parent, no pool.
  virtual engine::GameObject* Spawn(engine::GameObject* obj) {
    return obj ? engine::GameObject::Instantiate(*obj) : nullptr;
  }

  // A waiting object when there is one, else a new copy of obj; moved to position when given.
  virtual T* Spawn(T* obj, std::optional<engine::Vec3> position) {
    DropDestroyedFromPool();
    if (inPoolObject.empty()) {
      T* made = Spawn(obj);
      if (made && position) made->transform().SetPosition(*position);
      return made;
    }
    T* reused = inPoolObject.front().Get();
    if (position) reused->transform().SetPosition(*position);
    reused->gameObject()->SetActive(true);
    inPoolObject.erase(inPoolObject.begin());
    return reused;
  }

  // A new active copy of obj under PoolHolder.
  virtual T* Spawn(T* obj) {
    if (!obj) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*obj->gameObject(), PoolHolder.Get());
    copy->SetActive(true);
    return copy->GetComponent<T>();
  }

  // Destroys obj for good.
  virtual void Despawn(engine::GameObject* obj) {
    if (obj) engine::GameObject::Destroy(obj);
  }

  // Puts obj back in the pool, inactive.
  virtual void Despawn(T* obj) {
    if (!obj) return;
    obj->gameObject()->SetActive(false);
    AddObjToPool(obj);
  }

  // Appends obj to the waiting list; an object already waiting is not added twice.
  void AddObjToPool(T* obj) {
    bool waiting = std::any_of(inPoolObject.begin(), inPoolObject.end(),
                               [obj](const engine::Ref<T>& entry) { return entry.Get() == obj; });
    if (!waiting) inPoolObject.emplace_back(obj);
  }

  void Refs(engine::RefVisitor& visit) override {
    visit(PoolHolder);
    visit(inPoolObject);
  }

 private:
  // Pooled objects can be destroyed with their scene; those are no longer reusable.
  void DropDestroyedFromPool() {
    std::erase_if(inPoolObject, [](const engine::Ref<T>& entry) { return !entry; });
  }
};

}  // namespace Orvane
