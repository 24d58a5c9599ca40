#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

// The GPU copies of meshes, made on first draw and freed once the mesh itself is gone.
class GlMeshCache {
 public:
  struct Entry {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
    std::weak_ptr<const Mesh> mesh;
  };

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // The copy of mesh; its vertex array has the per-vertex attributes 0..3 set.
  const Entry& Get(const std::shared_ptr<const Mesh>& mesh);
  // Frees the copies of meshes nobody holds any more.
  void Collect();
  size_t size() const { return entries_.size(); }

 private:
  static void Free(Entry& entry);
  std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine
