/*
 * Builds, clones, moves, activates and destroys the nodes of the scene tree. A parent owns its
 * children and a scene owns its roots, so a move takes the object out of one owner and hands it to
 * the next. A new object is first linked to its owner, then given its scene, then has its active
 * state worked out, which reads both the parent and the scene. A null scene marks a template,
 * whose components are neither registered nor activated. Destruction disables and notifies the
 * whole subtree while it is still linked, and then frees it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

// Empty segments are dropped, so "/a//b/" gives "a" and "b", and an empty path gives no parts.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// Searches depth first, parent before children. An inactive object ends the search of its branch,
// since nothing below it can be active.
GameObject* FindActiveByName(GameObject* object, const std::string& name) {
  if (!object->activeInHierarchy()) return nullptr;
  if (object->name() == name) return object;
  for (const auto& child : object->children()) {
    if (GameObject* found = FindActiveByName(child.get(), name)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children and components go with their object; components unregister themselves.
  children_.clear();
  // Cleared after the children, so the subtree is freed before this object's own components. Left
  // to member destruction, the components would go first, being declared last.
  components_.clear();
}

// Under a template the new object inherits a null scene and so stays inactive as part of that
// template. Without a parent, a scene being built takes precedence over the active scene, and the
// persistent scene is the last resort.
GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  if (parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* raw = owned.get();
    parent->EngineAdoptChild(std::move(owned));
    raw->EngineSetScene(parent->scene_);
    raw->EnginePropagateActive();
    return raw;
  }
  SceneManager& scenes = Engine::Current().scenes();
  Scene* target = scenes.BuildTarget() ? scenes.BuildTarget() : scenes.GetActiveScene();
  if (!target) target = &scenes.PersistentScene();
  return CreateIn(*target, name);
}

GameObject* GameObject::CreateIn(Scene& scene, const std::string& name) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject* raw = owned.get();
  scene.EngineAdoptRoot(std::move(owned));
  raw->EngineSetScene(&scene);
  raw->EnginePropagateActive();
  return raw;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(const std::string& name) {
  return std::unique_ptr<GameObject>(new GameObject(name));
}

// Copies one node and recurses into its children, recording each original and its copy in the map.
// The copies have no scene and are not yet active. References still need the second pass in
// CloneDetached.
std::unique_ptr<GameObject> GameObject::CloneTree(const GameObject& original, CloneMap& map,
                                                  std::vector<Component*>& newComponents) {
  auto copy = std::unique_ptr<GameObject>(new GameObject(original.name_));
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->activeSelf_ = original.activeSelf_;
  copy->transform_.CopyLocal(original.transform_);
  map.Add(original, *copy);
  for (const auto& component : original.components_) {
    std::unique_ptr<Component> clone = component->CloneComponent();
    // A component that yields no clone is left out of the copy.
    if (!clone) continue;
    map.Add(*component, *clone);
    clone->EngineAttach(copy.get());
    newComponents.push_back(clone.get());
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : original.children_) {
    auto childCopy = CloneTree(*child, map, newComponents);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

std::unique_ptr<GameObject> GameObject::CloneDetached(const GameObject& original) {
  CloneMap map;
  std::vector<Component*> components;
  auto copy = CloneTree(original, map, components);
  // Runs once the whole tree is copied, because a component may refer to an object that comes
  // later in the tree, which would not be in the map during copying.
  for (Component* c : components) c->Refs(map);
  return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  // While this scope lives, EnginePropagateActive sets the active flags but queues the components'
  // activation. That lets the caller of an enclosing BuildScope set fields before the components
  // run.
  BuildScope scope;
  auto copy = CloneDetached(original);
  GameObject* raw = copy.get();
  if (parent) {
    parent->EngineAdoptChild(std::move(copy));
    raw->EngineSetScene(parent->scene_);
  } else {
    SceneManager& scenes = Engine::Current().scenes();
    Scene* target = scenes.BuildTarget() ? scenes.BuildTarget() : scenes.GetActiveScene();
    if (!target) target = &scenes.PersistentScene();
    target->EngineAdoptRoot(std::move(copy));
    raw->EngineSetScene(target);
  }
  raw->EnginePropagateActive();
  return raw;
}

void GameObject::Destroy(GameObject* object, float delay) {
  if (!object) return;
  // Matches a template's root only, which is owned by whoever holds its unique_ptr and not by a
  // parent or scene.
  if (object->detached() && !object->parent_) {
    Log::Error("[GameObject] A template cannot be destroyed through the scene: " + object->name_);
    return;
  }
  Engine::Current().QueueDestroy(object, delay);
}

void GameObject::Destroy(Component* component) {
  if (component) Engine::Current().QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
  if (!object) return;
  if (object->detached() && !object->parent_) {
    Log::Error("[GameObject] A template cannot be destroyed through the scene: " + object->name_);
    return;
  }
  object->EngineDestroyNow();
}

// A single name is looked for at any depth, while a longer path must start at a root. Inactive
// matches are passed over and the search goes on with the next root.
GameObject* GameObject::Find(const std::string& path) {
  std::vector<std::string> parts = SplitPath(path);
  if (parts.empty()) return nullptr;
  for (Scene* scene : Engine::Current().scenes().AllScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (parts.size() == 1) {
        if (GameObject* found = FindActiveByName(root, parts[0])) return found;
        continue;
      }
      if (root->name_ != parts[0]) continue;
      // Cuts off the root's name after skipping leading slashes: for "/a/b/c" the name starts at
      // 1, the next slash is at 2, and the rest is "b/c".
      std::string rest = path.substr(path.find('/', path.find_first_not_of('/')) + 1);
      GameObject* found = root->FindChild(rest);
      if (found && found->activeInHierarchy()) return found;
    }
  }
  return nullptr;
}

// This and SceneRoots serve the FindObjectsOfType template in the header, where Scene is only
// forward declared.
std::vector<Scene*> GameObject::LoadedScenes() { return Engine::Current().scenes().AllScenes(); }

std::vector<GameObject*> GameObject::SceneRoots(const Scene& scene) { return scene.GetRootGameObjects(); }

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

// Under an inactive parent only the object's own flag changes; it takes effect when the parent
// becomes active.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  EnginePropagateActive();
}

GameObject* GameObject::GetChild(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Takes the first child of each name and does not backtrack: with two children "b", of which only
// the second holds "c", "b/c" gives null. Active state is ignored.
GameObject* GameObject::FindChild(const std::string& path) const {
  const GameObject* current = this;
  for (const std::string& part : SplitPath(path)) {
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  // A path without names would end at this object itself, which is not its own child, so the
  // result is null.
  return current == this ? nullptr : const_cast<GameObject*>(current);
}

// An object counts as its own child here, which is how SetParent also refuses to put an object
// under itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("[GameObject] An object cannot be put under its own child: " + name_);
    return;
  }
  if (!newParent && !scene_) {
    Log::Error("[GameObject] A template's child cannot leave its template: " + name_);
    return;
  }
  // Read before the move, as world values depend on the parent the object is about to leave.
  Vec3 worldPosition = transform_.position();
  Quat worldRotation = transform_.rotation();
  Vec3 worldScale = transform_.lossyScale();
  Scene* scene = scene_;
  std::unique_ptr<GameObject> self = EngineDetachFromParent();
  if (!self) return;
  if (newParent) {
    newParent->EngineAdoptChild(std::move(self));
    if (newParent->scene_ != scene_) EngineSetScene(newParent->scene_);
  } else {
    scene->EngineAdoptRoot(std::move(self));
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPosition);
    transform_.SetRotation(worldRotation);
    Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3::One();
    auto safe = [](float s) { return s == 0 ? 1.0f : s; };
    // Divides out the new parent's scale per axis: world scale 6 under a parent scale of 2 gives
    // local 3. A parent axis of 0 is treated as 1 to avoid dividing by zero.
    transform_.localScale = {worldScale.x / safe(parentScale.x), worldScale.y / safe(parentScale.y),
                             worldScale.z / safe(parentScale.z)};
  }
  // Comes after the transform is restored, so components activated by the move find the object in
  // its final place. If the active state does not change, no component is called.
  EnginePropagateActive();
}

int GameObject::GetSiblingIndex() const {
  if (parent_) {
    for (size_t i = 0; i < parent_->children_.size(); ++i) {
      if (parent_->children_[i].get() == this) return static_cast<int>(i);
    }
    return -1;
  }
  return scene_ ? scene_->EngineRootIndex(this) : 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) {
    if (scene_) scene_->EngineMoveRoot(this, index);
    return;
  }
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  if (it == siblings.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  // The object is already out of the list, so the index counts positions among the others. In [A,
  // B, C], moving A to 1 gives [B, A, C], and 9 is clamped to 2, the end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
  size_t count = parent_ ? parent_->children_.size() : (scene_ ? scene_->rootCount() : 1);
  SetSiblingIndex(static_cast<int>(count) - 1);
}

// On a template the component is only stored; EngineSetScene registers it if the tree later enters
// a scene. During a build the whole object is queued instead of activating the component at once.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->EngineAttach(this);
  components_.push_back(std::move(component));
  if (!scene_) return raw;
  Engine& engine = Engine::Current();
  engine.Register(raw);
  if (activeInHierarchy_) {
    if (engine.Building()) {
      engine.QueueActivation(this);
    } else {
      raw->EngineActivate();
    }
  }
  return raw;
}

void GameObject::EngineSetScene(Scene* scene) {
  bool wasDetached = scene_ == nullptr;
  scene_ = scene;
  // Only the step from no scene into a scene registers components. A move between scenes must not
  // register them a second time.
  if (wasDetached && scene) {
    Engine& engine = Engine::Current();
    for (const auto& c : components_) engine.Register(c.get());
  }
  for (const auto& child : children_) child->EngineSetScene(scene);
}

// A root in a scene is treated as having an active parent. When the result equals the current
// state the walk stops here, as the children's states depend on this one. An object marked for
// destruction cannot become active again.
void GameObject::EnginePropagateActive() {
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
  bool shouldBeActive = activeSelf_ && parentActive && scene_ != nullptr && !destroyPending_;
  if (shouldBeActive != activeInHierarchy_) SetActiveInHierarchy(shouldBeActive);
}

void GameObject::SetActiveInHierarchy(bool active) {
  activeInHierarchy_ = active;
  Engine& engine = Engine::Current();
  if (active) {
    if (engine.Building()) {
      engine.QueueActivation(this);
    } else {
      // Indexing with a fresh size check stays valid if a called component attaches another to
      // this object, where growth of the vector would invalidate iterators.
      for (size_t i = 0; i < components_.size(); ++i) components_[i]->EngineActivate();
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      // Deactivation ends the component's routines, and activating the object again does not
      // restart them here.
      engine.routines().StopAllOwnedBy(components_[i].get());
      components_[i]->EngineDeactivate();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->EnginePropagateActive();
}

void GameObject::CallDisableRecursive() {
  if (activeInHierarchy_) {
    activeInHierarchy_ = false;
    for (const auto& c : components_) c->EngineDeactivate();
  }
  for (const auto& child : children_) child->CallDisableRecursive();
}

void GameObject::CallDestroyRecursive() {
  for (const auto& c : components_) c->EngineDestroy();
  for (const auto& child : children_) child->CallDestroyRecursive();
}

void GameObject::EngineMarkDestroyPending() { destroyPending_ = true; }

// All components in the subtree are deactivated before the first EngineDestroy, and both passes
// run while the parent and scene links still hold. No member may be used after the detach, since
// the object dies with self.
void GameObject::EngineDestroyNow() {
  CallDisableRecursive();
  CallDestroyRecursive();
  std::unique_ptr<GameObject> self = EngineDetachFromParent();
  // self goes out of scope here: the object, its children and components are freed.
}

void GameObject::EngineRemoveComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return;
  component->EngineDestroy();
  components_.erase(it);
}

// Hands ownership to the caller, who must keep the result or the object is freed. The scene
// pointer is left as it was, which SetParent relies on to tell whether the scene changes. A
// template's root gives null.
std::unique_ptr<GameObject> GameObject::EngineDetachFromParent() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
  }
  if (scene_) return scene_->EngineReleaseRoot(this);
  return nullptr;
}

// Only links the child; the caller must still set its scene and propagate the active state. An
// index outside 0 to the child count, such as the default -1, appends.
void GameObject::EngineAdoptChild(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  if (index < 0 || index > static_cast<int>(children_.size())) {
    children_.push_back(std::move(child));
  } else {
    children_.insert(children_.begin() + index, std::move(child));
  }
}

}  // namespace engine
