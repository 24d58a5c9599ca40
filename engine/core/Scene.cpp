/*
 * Owns a scene's root objects in an ordered list and hands ownership in and out as unique_ptr when
 * a root is adopted, released or moved. Lookups return plain pointers, which stay valid only while
 * the object lives.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Defined here, where GameObject is a complete type, as deleting the roots requires.
Scene::~Scene() { roots_.clear(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& root : roots_) out.push_back(root.get());
  return out;
}

GameObject* Scene::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != first) continue;
    if (slash == std::string::npos) return root.get();
    // Without a match below this root the search goes on, as a later root may have the same name.
    if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::EngineAdoptRoot(std::unique_ptr<GameObject> root, int index) {
  // An index out of range, such as the default -1, appends.
  if (index < 0 || index > static_cast<int>(roots_.size())) {
    roots_.push_back(std::move(root));
  } else {
    roots_.insert(roots_.begin() + index, std::move(root));
  }
}

std::unique_ptr<GameObject> Scene::EngineReleaseRoot(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

int Scene::EngineRootIndex(const GameObject* root) const {
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (roots_[i].get() == root) return static_cast<int>(i);
  }
  return -1;
}

void Scene::EngineMoveRoot(const GameObject* root, int index) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& r) { return r.get() == root; });
  if (it == roots_.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and then
  // gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, std::move(owned));
}

// Relies on EngineDestroyNow taking the object out of roots_; otherwise the loop would not end.
void Scene::EngineDestroyAll() {
  while (!roots_.empty()) roots_.back()->EngineDestroyNow();
}

}  // namespace engine
