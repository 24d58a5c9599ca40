#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// A node of the scene tree: a name, tag, layer, active flag, ordered children, a transform and
// components. Objects live in a scene (made there, active from birth) or detached, as templates
// that are cloned into scenes and never run themselves.
class GameObject : public Object {
 public:
  // Makes an object under parent, or at the root of the active scene when parent is null.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Makes an object at the root of the given scene.
  static GameObject* CreateIn(Scene& scene, const std::string& name);
  // Makes a template: in no scene, its components never called.
  static std::unique_ptr<GameObject> CreateDetached(const std::string& name);

  // Copies the whole tree of original in child order. References inside the copy point at the
  // copy's own objects. The copy goes under parent, or into the active scene.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Copies a template into a detached tree (for building templates from templates).
  static std::unique_ptr<GameObject> CloneDetached(const GameObject& original);

  // Destroys an object (with its children and components) at the end of the frame, or after
  // delay seconds of game time.
  static void Destroy(GameObject* object, float delay = 0);
  static void Destroy(Component* component);
  static void DestroyImmediate(GameObject* object);

  // The first active object named so in the loaded scenes; "a/b" finds b under root a.
  static GameObject* Find(const std::string& path);
  // Every component of type T in the loaded scenes (and the surviving objects), in tree order.
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the root of its tree down to it, joined by '/'.
  std::string Path() const;
  std::string tag = "Untagged";
  int layer = 0;
  bool CompareTag(const std::string& t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroyPending() const { return destroyPending_; }
  bool detached() const { return scene_ == nullptr; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const;
  GameObject* FindChild(const std::string& path) const;
  // Moves this object under newParent (null: to the root of its scene).
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject* ancestor) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  Component* AttachComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Searches this object and its children depth first (inactive ones only when asked).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !detached()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Searches this object and its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // Engine internals.
  void EngineSetScene(Scene* scene);
  void EnginePropagateActive();
  void EngineDestroyNow();
  void EngineMarkDestroyPending();
  void EngineRemoveComponent(Component* component);
  std::unique_ptr<GameObject> EngineDetachFromParent();
  void EngineAdoptChild(std::unique_ptr<GameObject> child, int index = -1);

 private:
  explicit GameObject(std::string name);
  static std::vector<Scene*> LoadedScenes();
  static std::vector<GameObject*> SceneRoots(const Scene& scene);
  Component* Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !detached()) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  static std::unique_ptr<GameObject> CloneTree(const GameObject& original, class CloneMap& map,
                                               std::vector<Component*>& newComponents);
  void SetActiveInHierarchy(bool active);
  void CallDisableRecursive();
  void CallDestroyRecursive();

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  Transform transform_{this};
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Scene* scene : LoadedScenes()) {
    for (GameObject* root : SceneRoots(*scene)) root->CollectInChildren<T>(out, includeInactive);
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
