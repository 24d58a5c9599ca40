/*
 * Keeps one list of raw pointers per kind of component, which the components fill and empty
 * themselves and others read through the const getters. The lists own nothing, so a component must
 * be removed before it is destroyed. Their order is not stable, because removal moves entries.
 */
#pragma once
#include <vector>

namespace engine {

class Engine;
class MeshRenderer;
class Camera;
class Light;
class RenderSettings;
class ParticleSystem;

// The enabled renderers, particle systems, cameras, lights and scene settings of an engine (a service:
// Get<RenderWorld>()). Components add themselves when enabled and leave when disabled.
class RenderWorld {
 public:
  explicit RenderWorld(Engine&) {}

  // Duplicates are not checked: a renderer added twice is listed twice and needs two removals.
  void Add(MeshRenderer* r) { renderers_.push_back(r); }
  void Remove(MeshRenderer* r) { Erase(renderers_, r); }
  void Add(Camera* c) { cameras_.push_back(c); }
  void Remove(Camera* c) { Erase(cameras_, c); }
  void Add(Light* l) { lights_.push_back(l); }
  void Remove(Light* l) { Erase(lights_, l); }
  void Add(RenderSettings* s) { settings_.push_back(s); }
  void Remove(RenderSettings* s) { Erase(settings_, s); }
  void Add(ParticleSystem* p) { particleSystems_.push_back(p); }
  void Remove(ParticleSystem* p) { Erase(particleSystems_, p); }

  // This is the live list, so adding or removing renderers while looping over it can invalidate
  // the loop's iterators.
  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Light*>& lights() const { return lights_; }
  const std::vector<RenderSettings*>& settings() const { return settings_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }

 private:
  // Fills the gap with the last entry instead of shifting the rest: removing A from A, B, C leaves
  // C, B. An item that is not listed changes nothing.
  template <class T>
  static void Erase(std::vector<T*>& list, T* item) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] == item) {
        list[i] = list.back();
        list.pop_back();
        return;
      }
    }
  }

  std::vector<MeshRenderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<RenderSettings*> settings_;
  std::vector<ParticleSystem*> particleSystems_;
};

}  // namespace engine
