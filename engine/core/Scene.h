#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its root objects, in order.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  size_t rootCount() const { return roots_.size(); }
  // The first object named so among the roots ("a/b" finds b under root a).
  GameObject* Find(const std::string& path) const;

  // Engine internals.
  void EngineAdoptRoot(std::unique_ptr<GameObject> root, int index = -1);
  std::unique_ptr<GameObject> EngineReleaseRoot(GameObject* root);
  int EngineRootIndex(const GameObject* root) const;
  void EngineMoveRoot(const GameObject* root, int index);
  void EngineSetLoaded(bool loaded) { loaded_ = loaded; }
  void EngineDestroyAll();

 private:
  std::string name_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
